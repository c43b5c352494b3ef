/*
 * Defines the global b, with a.h named ahead of it.
 */
#include "a.h"
int b;
