/*
 * Declares Area without including shape.h, since struct Shape in the parameter introduces the
 * name.
 */
#pragma once
double Area(const struct Shape& s);
