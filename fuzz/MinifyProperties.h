#pragma once

#include "../tool/CodeParser.h"
#include "../tool/Minify.h"
#include "../tool/Status.h"
#include "PreprocessingTokens.h"
#include "PropertyCheck.h"

#include <string>
#include <vector>

/// The comment-stripped `code` with only its carriage returns changed, as the first stage must
/// change them: a lone one turned into a line feed (it ends a line, as compilers read it, in
/// literals and after a backslash too), any other dropped; and without the line breaks inside a
/// block comment on a directive line, which the compiler reads as one blank that the directive
/// goes on after.
inline std::string WithCarriageReturnsAsLineEnds(const std::string& code) {
    std::string lineEnded = code;
    for (std::size_t at = 0; at < lineEnded.size(); ++at) {
        const bool lone = at + 1 == lineEnded.size() || lineEnded[at + 1] != '\n';
        if (lineEnded[at] == '\r' && lone) {
            lineEnded[at] = '\n';
        }
    }
    const CodeParser parser(lineEnded);
    std::string expected;
    CodeParser::IteratorData data;
    while (parser.GetNextChar(data)) {
        if (data.c == '\n' && parser.BreaksInsideDirectiveComment(data.position)) {
            continue;
        }
        if (data.c != '\r') {
            expected.push_back(data.c);
        }
    }
    return expected;
}

/// What minifying must keep for any text: no carriage return is left; the first stage changes
/// nothing of the comment-stripped text but its carriage returns; and the later stages keep its
/// preprocessing tokens, directive lines included. Tokens are not compared for texts that the
/// tool reads otherwise than a compiler (see PreprocessingTokens::IsReadOtherwiseThanByACompiler).
inline void CheckMinifyProperties(const std::string& code) {
    RecordingStatus status;
    const std::string minified = Minify::ParseString(code, status);
    Require(minified.find('\r') == std::string::npos, "a carriage return is left");
    if (PreprocessingTokens::IsReadOtherwiseThanByACompiler(code)) {
        return;
    }
    const std::string withoutReturns = Minify::StripCarriageReturn(code);
    Require(withoutReturns == WithCarriageReturnsAsLineEnds(code),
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
