/*
 * Prints the area of a sample shape: its size is {3, 4}, so the output is "area 12", and the
 * corner {1, 2} has no influence.
 */
#include "out.h"

/*** ./src/main.cpp ***/

#include <cstdio>
int main() {
    const Shape shape{{1, 2}, {3, 4}};
    std::printf("area %d\n", Area(shape));
    return 0;
}

