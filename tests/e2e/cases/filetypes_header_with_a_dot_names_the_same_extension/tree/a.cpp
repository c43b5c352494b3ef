/*
 * Defines A as the constant 1; including a.h lets the compiler check the return type against the
 * declaration.
 */
#include "a.h"
int A() { return 1; }
