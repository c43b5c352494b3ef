#include "out.h"

/*** ./m.cpp ***/

int x;

