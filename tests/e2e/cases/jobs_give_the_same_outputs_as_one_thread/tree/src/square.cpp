/*
 * Multiplies the argument by itself, so the sign is lost: -2 and 2 both give 4.
 */
#include "../include/geo/square.h"
double Square(double a) { return a * a; }
