// Prints 7: Circle(1) gives 3 * 1 * 1 = 3 and Square(2) gives 4.
#define GEO_PRECISE 1
#include "../include/geo/circle.h"
#include "../include/geo/square.h"
#include <cstdio>
int main() { std::printf("%g\n", Circle(1) + Square(2)); }
