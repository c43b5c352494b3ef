/*
 * Upper-cases a by-value copy byte by byte, and joins two texts as left=right; without spaces.
 */
#include "Strings.h"

#include <cctype>

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Join(const std::string& left, const std::string& right) {
    return left + "=" + right + ";";
}
