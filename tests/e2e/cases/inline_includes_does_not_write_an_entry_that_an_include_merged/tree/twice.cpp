/*
 * Doubles its argument, so 21 gives 42. main.cpp includes this source directly, so linking it
 * separately too would define Twice twice.
 */
#include "twice.h"
int Twice(int value) { return 2 * value; }
