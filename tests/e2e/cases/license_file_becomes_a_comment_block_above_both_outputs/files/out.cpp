/*
* Line one
* Line two
*/

#include "out.h"
int A() { return 1; }

