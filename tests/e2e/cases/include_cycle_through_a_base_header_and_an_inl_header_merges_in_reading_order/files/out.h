/*
 * Measures C strings and pads them on the right with dots. Both prototypes come before the
 * definitions because pad calls width, and FMT_FUNC makes the definitions inline under
 * FMT_HEADER_ONLY and ordinary ones otherwise, which then belong in a single source.
 */
#pragma once

/*** ./include/fmt/base.h ***/

#pragma once
// The part of the interface every user needs.
namespace fmt {
int width(const char* text);
}
#ifdef FMT_HEADER_ONLY
#endif

/*** ./include/fmt/format.h ***/

#pragma once
#include <string>
namespace fmt {
std::string pad(const char* text, int to);
}
#ifdef FMT_HEADER_ONLY
#define FMT_FUNC inline
#endif

/*** ./include/fmt/format-inl.h ***/

#pragma once
#ifndef FMT_FUNC
#define FMT_FUNC
#endif
namespace fmt {
// Counts chars up to the terminator, so text must be non-null and terminated; "abc" gives 3 and an
// empty string 0.
FMT_FUNC int width(const char* text) {
    int count = 0;
    while (text[count] != '\0') {
        ++count;
    }
    return count;
}
// Appends until width reaches the target: pad("ab", 5) gives "ab...". Text already that long comes
// back unchanged, never cut.
FMT_FUNC std::string pad(const char* text, int to) {
    std::string padded(text);
    while (width(padded.c_str()) < to) {
        padded += '.';
    }
    return padded;
}
} // namespace fmt
