/*
 * Prints area 25, pixels 75 and version 3 for a square of side 5.
 */
#include <cstdio>

#include "geometry/shapes.h"
#include "render/canvas.h"

int main() {
    const Square square{5};
    std::printf("area %d, pixels %d, version %d\n", Area(square), Pixels(square), LibraryVersion());
    return 0;
}
