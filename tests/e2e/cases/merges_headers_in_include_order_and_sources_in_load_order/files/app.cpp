/*
 * Prints 42, the result of Twice(21), whose prototype has to come from app.h because its
 * definition follows main.
 */
#include "app.h"

/*** ./src/main.cpp ***/

#include <cstdio>
int main() { std::printf("%d\n", Twice(21)); }


/*** ./src/util/math.cpp ***/

Number Twice(Number n) { return 2 * n; }

