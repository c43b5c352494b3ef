/*
 * Defines the zero-initialized global a after the include of missing.h.
 */
#include "missing.h"
int a;
