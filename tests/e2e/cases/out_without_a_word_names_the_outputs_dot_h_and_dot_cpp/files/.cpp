/*
 * Defines A as the constant 1 and includes a header whose whole name is its extension.
 */
#include ".h"
int A() { return 1; }

