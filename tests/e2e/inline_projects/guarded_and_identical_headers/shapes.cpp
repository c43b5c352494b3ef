/*
 * Computes the area as side times side, so a side of 5 gives 25.
 */
#include "geometry/shapes.h"

int Area(const Square& square) { return square.side * square.side; }
