/*
* MIT License
* x *\/ int evil = 1; /*
* 
* last line
*/

#include "out.h"
#include <cstdio>
int main() { std::printf("%d\n", answer()); }

int answer() { return 42; }

