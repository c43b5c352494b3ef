/*
 * Tests macro names against explicit ASCII ranges, so the locale has no influence.
 */
#include "MacroDefinition.h"

#include <algorithm>

namespace {

bool MacroNameStartsWith(const char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool MacroNameContinuesWith(const char c) {
    return MacroNameStartsWith(c) || (c >= '0' && c <= '9');
}

} // namespace

bool MacroDefinition::IsMacroDefinition(const std::string& text) {
    if (text.find_first_of("\n\r") != std::string::npos) {
        return false;
    }
    // "SQUARE(x) x" is tested as "SQUARE"; without a delimiter, min turns npos into the size and
    // the whole text is the name. A leading blank gives an empty name, which is refused.
    return IsMacroName(text.substr(0, std::min(text.find_first_of(" \t("), text.size())));
}

bool MacroDefinition::IsMacroName(const std::string& text) {
    if (text.empty() || !MacroNameStartsWith(text[0])) {
        return false;
    }
    return std::all_of(text.begin() + 1, text.end(), MacroNameContinuesWith);
}
