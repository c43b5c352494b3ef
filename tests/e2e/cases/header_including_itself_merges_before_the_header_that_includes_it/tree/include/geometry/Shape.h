/*
 * Describes a shape by corner and size and multiplies the size's parts for the area; Vec.h is read
 * first because both members are stored by value.
 */
#pragma once
#include "Vec.h"
struct Shape {
    Vec corner;
    Vec size;
};
inline int Area(const Shape& shape) { return shape.size.x * shape.size.y; }
