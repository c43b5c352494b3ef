/*
 * Defines the global m, which starts at zero.
 */
#include "a.h"
int m;
