/*
 * Declares area functions and the Shape they may work on, ordered so that each name is introduced
 * before it is needed.
 */
#pragma once

/*** ./include/geo/shape_fwd.h ***/

#pragma once
/* Writing struct Shape in the parameter introduces the type here, and a reference does not need
   its definition, so this can come first. */
double Area(const struct Shape& s);

/*** ./include/geo/shape.h ***/

#pragma once
struct Shape;
struct Shape { double size; };

/*** ./include/geo/circle.h ***/

#pragma once
double Circle(double r);

/*** ./include/geo/square.h ***/

#pragma once
double Square(double a);
