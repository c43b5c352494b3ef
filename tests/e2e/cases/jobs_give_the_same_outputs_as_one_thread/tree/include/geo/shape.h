/*
 * Introduces Shape, reads the function that takes it by reference, and then completes the type.
 */
#pragma once
struct Shape;
#include "shape_fwd.h"
struct Shape { double size; };
