/*
 * Defines A, which returns the constant 1.
 */
#include "out.h"
int A(){return 1;}
