#include "out.h"

/*** ./m.cpp ***/

int m;

