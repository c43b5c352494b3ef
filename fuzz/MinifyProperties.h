#pragma once

#include "../tool/CodeParser.h"
#include "../tool/Minify.h"
#include "../tool/Status.h"
#include "PreprocessingTokens.h"
#include "PropertyCheck.h"

#include <algorithm>
#include <string>
#include <vector>

/// `text` with every line end written as a line feed: a CR LF pair and a lone carriage return are
/// other spellings of one.
inline std::string WithLineFeedsOnly(const std::string& text) {
    std::string written;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            written += text[at];
        } else if (at + 1 == text.size() || text[at + 1] != '\n') {
            written += '\n';
        }
    }
    return written;
}

/// `text` without its blanks, tabs and line ends: what is left when only the layout changes.
inline std::string WithoutLayout(const std::string& text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

/// The first stage reads carriage returns as line ends and changes nothing but comments and
/// layout: how line ends are written does not matter to it, and what it keeps of a text written
/// with line feeds is, blanks and line ends aside, the text's comment-stripped form.
inline void CheckFirstMinifyStage(const std::string& code) {
    const std::string lineFed = WithLineFeedsOnly(code);
    const std::string stripped = Minify::StripCarriageReturn(lineFed);
    Require(Minify::StripCarriageReturn(code) == stripped,
            "the first stage reads carriage returns otherwise than line feeds");
    Require(WithoutLayout(stripped) == WithoutLayout(CodeParser(lineFed).GetStrippedOfComments()),
            "the first stage changes more than comments and layout");
    Require(std::count(stripped.begin(), stripped.end(), '\n') <=
                std::count(lineFed.begin(), lineFed.end(), '\n'),
            "the first stage adds line ends");
}

/// Minifying reads the text once, while each stage on its own lexes its input anew: for every
/// text both give the same bytes.
inline void CheckMinifyMatchesItsStagesInARow(const std::string& code,
                                              const std::string& minified) {
    const std::string staged =
        Minify::RemoveUnnecessarySpaces(Minify::RemovePackedSpaces(Minify::TabsToSpaces(
            Minify::StripLinebreaks(Minify::StripBlankLines(Minify::StripCarriageReturn(code))))));
    Require(minified == staged, "minifying gives '" + minified +
                                    "' where the six stages in a row give '" + staged + "'");
}

/// What minifying must keep for any text: it gives what its stages in a row give
/// (CheckMinifyMatchesItsStagesInARow); no carriage return is left; the first stage keeps
/// everything but comments and layout (CheckFirstMinifyStage); and the later stages keep its
/// preprocessing tokens, directive lines included. Neither is checked for texts that the tool
/// reads otherwise than a compiler (see PreprocessingTokens::IsReadOtherwiseThanByACompiler).
inline void CheckMinifyProperties(const std::string& code) {
    RecordingStatus status;
    const std::string minified = Minify::ParseString(code, status);
    CheckMinifyMatchesItsStagesInARow(code, minified);
    Require(minified.find('\r') == std::string::npos, "a carriage return is left");
    if (PreprocessingTokens::IsReadOtherwiseThanByACompiler(code)) {
        return;
    }
    CheckFirstMinifyStage(code);
    const std::string withoutReturns = Minify::StripCarriageReturn(code);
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
