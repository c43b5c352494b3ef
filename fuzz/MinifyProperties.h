#pragma once

#include "../tool/CodeParser.h"
#include "../tool/Minify.h"
#include "PreprocessingTokens.h"
#include "PropertyCheck.h"

#include <cstddef>
#include <string>
#include <vector>

/// The text with its comments stripped as the compiler reads it: a block comment is one blank,
/// so a directive goes on after one that spans lines.
inline std::string StrippedAsCompiled(const std::string& code) {
    const CodeParser parser(code);
    const std::string& stripped = parser.GetStrippedOfComments();
    std::string text;
    text.reserve(stripped.size());
    for (std::size_t i = 0; i < stripped.size(); ++i) {
        if (!parser.BreaksInsideDirectiveComment(i)) {
            text += stripped[i];
        }
    }
    return text;
}

/// What minifying must keep for any text: no carriage return is left, and the result has the same
/// preprocessing tokens, directive lines included, as the text with its comments stripped.
inline void CheckMinifyProperties(const std::string& code) {
    const std::string minified = Minify::ParseString(code, false);
    Require(minified.find('\r') == std::string::npos, "a carriage return is left");
    const std::vector<std::string> before = PreprocessingTokens::Of(StrippedAsCompiled(code));
    const std::vector<std::string> after = PreprocessingTokens::Of(minified);
    if (before == after) {
        return;
    }
    std::size_t first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first]) {
        ++first;
    }
    const auto at = [](const std::vector<std::string>& tokens, const std::size_t i) {
        return i < tokens.size() ? "'" + tokens[i] + "'" : std::string("the end");
    };
    throw PropertyViolation("tokens differ at token " + std::to_string(first) + ": " +
                            at(before, first) + " became " + at(after, first) + " in '" + minified +
                            "'");
}
