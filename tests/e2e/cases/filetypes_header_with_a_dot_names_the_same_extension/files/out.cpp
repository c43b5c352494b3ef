#include "out.h"

/*** ./a.cpp ***/

int A() { return 1; }

