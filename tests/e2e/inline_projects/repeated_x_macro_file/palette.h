/*
 * Builds the enumeration from the color list, each entry with its listed value, and declares the
 * lookups.
 */
#pragma once

#define COLOR(name, bits) COLOR_##name = bits,
enum Color {
#include "colors.def"
    COLOR_none = 0
};
#undef COLOR

const char *color_name(enum Color color);
int color_count(void);
