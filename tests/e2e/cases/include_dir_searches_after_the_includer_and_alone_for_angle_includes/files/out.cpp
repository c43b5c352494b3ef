/*
 * Exits with the sum of the four functions that out.h declares.
 */
#include "out.h"

/*** ./src/main.cpp ***/

#include <vector>
#include <lib/none.h>
int main() { return A() + B() + C() + D(); }

