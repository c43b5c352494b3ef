/*
 * Multiplies a square's area by the library version: side 5 and version 3 give 75.
 */
#pragma once
#include "version.h"
#include "../geometry/shapes.h"

inline int Pixels(const Square& square) { return Area(square) * LibraryVersion(); }
