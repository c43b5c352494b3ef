/*
 * Declares Circle and also gives its includers the full Shape from shape.h.
 */
#pragma once
#include "shape.h"
double Circle(double r);
