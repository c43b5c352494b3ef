/*
 * Defines the global a, with the variable from b.h read ahead of it.
 */
#include "b.h"
int a;
