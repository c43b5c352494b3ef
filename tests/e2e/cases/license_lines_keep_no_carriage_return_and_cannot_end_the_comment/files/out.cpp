/*
* MIT License
* x *\/ int evil = 1; /*
* 
* last line
*/

#include "out.h"
int answer() { return 42; }

