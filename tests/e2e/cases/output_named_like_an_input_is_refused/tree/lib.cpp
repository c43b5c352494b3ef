/*
 * Defines L as the constant 0, with its prototype read from lib.h first.
 */
#include "lib.h"
int L() { return 0; }
