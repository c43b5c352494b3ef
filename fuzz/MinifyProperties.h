#pragma once

#include "../tool/CodeParser.h"
#include "../tool/Minify.h"
#include "PreprocessingTokens.h"
#include "PropertyCheck.h"

#include <string>
#include <vector>

/// Whether `stage` is `stripped` with every carriage return before a line feed dropped and every
/// other one either dropped (in a literal) or turned into a line feed.
inline bool OnlyCarriageReturnsChanged(const std::string& stripped, const std::string& stage) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < stripped.size(); ++i) {
        const char c = stripped[i];
        if (c == '\r') {
            const bool isLone = i + 1 == stripped.size() || stripped[i + 1] != '\n';
            if (isLone && j < stage.size() && stage[j] == '\n') {
                ++j;
            }
            continue;
        }
        if (j >= stage.size() || stage[j] != c) {
            return false;
        }
        ++j;
    }
    return j == stage.size();
}

/// What minifying must keep for any text: no carriage return is left; the first stage changes
/// nothing of the comment-stripped text but its carriage returns; and the later stages keep its
/// preprocessing tokens, directive lines included.
inline void CheckMinifyProperties(const std::string& code) {
    const std::string minified = Minify::ParseString(code, false);
    Require(minified.find('\r') == std::string::npos, "a carriage return is left");
    const std::string withoutReturns = Minify::StripCarriageReturn(code);
    Require(OnlyCarriageReturnsChanged(CodeParser(code).GetStrippedOfComments(), withoutReturns),
            "stripping carriage returns changes more than carriage returns");
    const std::vector<std::string> before = PreprocessingTokens::Of(withoutReturns);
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
