/*
 * Prints "fa 1" and exits with fa() - 1, which is 0 because fa passes on the 1 from fb.
 */
#include "out.h"

/*** ./main.cpp ***/

#include <cstdio>
int main() {
    std::printf("fa %d\n", fa());
    return fa() - 1;
}

