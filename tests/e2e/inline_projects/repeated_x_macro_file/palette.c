/*
 * Expands one color list three times: into names, into comparison functions and into a lookup
 * chain. COLOR is undefined after each use so that the next expansion can redefine it.
 */
#include "palette.h"

#define COLOR(name, bits) #name,
static const char *const palette_names[] = {
#include "colors.def"
};
#undef COLOR

#define COLOR(name, bits) static int palette_is_##name(enum Color color) { return color == COLOR_##name; }
#include "colors.def"
#undef COLOR

const char *color_name(enum Color color) {
    int index = 0;
/* Each entry returns its name or advances index, so this chain and palette_names must follow the
   same list order. */
#define COLOR(name, bits) if (palette_is_##name(color)) return palette_names[index]; ++index;
#include "colors.def"
#undef COLOR
    return "none";
}

int color_count(void) {
    return (int)(sizeof palette_names / sizeof palette_names[0]);
}
