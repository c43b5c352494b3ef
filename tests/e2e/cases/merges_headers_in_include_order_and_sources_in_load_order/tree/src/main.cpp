/*
 * Prints 42 by calling Twice(21), which util/math.cpp defines.
 */
#include <cstdio>
#include "util/math.h"
int main() { std::printf("%d\n", Twice(21)); }
