/*
 * Doubles a Number, which is an int, so values beyond half the int range overflow.
 */
#include "math.h"
Number Twice(Number n) { return 2 * n; }
