#include "out.h"

/*** ./src/main.cpp ***/

#define GEO_PRECISE 1
#include <cstdio>
int main() { std::printf("%g\n", Circle(1) + Square(2)); }


/*** ./src/circle.cpp ***/

double Circle(double r) { return 3 * r * r; }


/*** ./src/square.cpp ***/

double Square(double a) { return a * a; }


/*** ./src/util.c ***/

/* a C file */
int util_answer(void) { return 42; }

