/*
 * Implements width and pad. FMT_FUNC becomes empty unless format.h has already set it to inline,
 * so format.h must be read before that check.
 */
#pragma once
#include "format.h"
#ifndef FMT_FUNC
#define FMT_FUNC
#endif
namespace fmt {
FMT_FUNC int width(const char* text) {
    int count = 0;
    while (text[count] != '\0') {
        ++count;
    }
    return count;
}
FMT_FUNC std::string pad(const char* text, int to) {
    std::string padded(text);
    // Recounts the whole string for each dot added, so cost grows with the padding times the
    // length.
    while (width(padded.c_str()) < to) {
        padded += '.';
    }
    return padded;
}
} // namespace fmt
