/*
 * Declares Square and also gives its includers the full Shape from shape.h.
 */
#pragma once
#include "shape.h"
double Square(double a);
