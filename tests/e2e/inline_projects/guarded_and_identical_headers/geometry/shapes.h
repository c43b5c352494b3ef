/*
 * Describes a square by its side and declares the function that computes its area.
 */
#ifndef GEOMETRY_SHAPES_H
#define GEOMETRY_SHAPES_H

#include "version.h"

struct Square {
    int side;
};

int Area(const Square& square);

#endif // GEOMETRY_SHAPES_H
