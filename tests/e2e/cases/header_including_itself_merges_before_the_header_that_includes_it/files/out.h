/*
 * Describes a shape by two integer pairs and computes its area from one of them. Vec has to come
 * before Shape, which stores two of them by value.
 */
#pragma once

/*** ./include/geometry/Vec.h ***/

#pragma once
struct Vec {
    int x;
    int y;
};

/*** ./include/geometry/Shape.h ***/

#pragma once
struct Shape {
    Vec corner;
    Vec size;
};
/* Uses size alone and multiplies as int, so one negative side gives a negative area; inline allows
   the definition in several sources. */
inline int Area(const Shape& shape) { return shape.size.x * shape.size.y; }
