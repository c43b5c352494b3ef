/*
 * Defines A as a function returning the constant 1.
 */
#include "lib.h"
int A() { return 1; }

