#include "lib.h"

/*** ./a.cpp ***/

int A() { return 1; }

