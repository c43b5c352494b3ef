/*
 * Prints 7, the sum of 1 from Left, 2 from Right and 4 from Shared, which is defined here.
 */
#include <cstdio>

#include "left/left.h"
#include "right/right.h"

int Shared() { return 4; }

int main() {
    std::printf("%d\n", Left() + Right() + Shared());
    return 0;
}
