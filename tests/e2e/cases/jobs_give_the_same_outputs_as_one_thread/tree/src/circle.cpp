#include "../include/geo/circle.h"
double Circle(double r) { return 3 * r * r; }
