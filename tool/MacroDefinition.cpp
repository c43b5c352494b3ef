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
    const std::size_t nameEnd = std::min(text.find_first_of(" \t("), text.size());
    if (nameEnd == 0 || !MacroNameStartsWith(text[0])) {
        return false;
    }
    for (std::size_t i = 1; i < nameEnd; ++i) {
        if (!MacroNameContinuesWith(text[i])) {
            return false;
        }
    }
    return true;
}
