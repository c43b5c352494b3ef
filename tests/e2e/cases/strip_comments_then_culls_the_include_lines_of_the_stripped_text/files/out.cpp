/*
 * Forwards f to g and h to k, so h returns 3.
 */
#include "out.h"
int f() { return g(); }
int h() { return k(); }

