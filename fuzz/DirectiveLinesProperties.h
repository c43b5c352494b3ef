#pragma once

#include "../tool/CodeLexer.h"
#include "../tool/CodeParser.h"
#include "../tool/CommentStripper.h"
#include "../tool/LineCount.h"
#include "PropertyCheck.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// The lex that keeps only the directive lines must tell of every directive what the lex of the
/// whole text tells: the same stretch, characters, literals and map back into the text, the same
/// line, the braces open before it, the comments around it; and it must count the lines the walk
/// over the whole stripped text counts. The directive lines that comment stripping tells of its
/// result must be those a lex of the result finds.
namespace DirectiveLinesProperties {

inline bool IsSpace(const char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Whether the stripped line break at `lineBreak` lies inside a comment that goes on after it:
/// the character after it is that comment's blank, mapped back before the line break.
inline bool IsInsideComment(const CodeParser& parser, const std::size_t lineBreak) {
    const std::string& stripped = parser.GetStrippedOfComments();
    return lineBreak + 1 < stripped.size() && stripped[lineBreak] == '\n' &&
           parser.StrippedOfComments_To_Raw(lineBreak + 1) <
               parser.StrippedOfComments_To_Raw(lineBreak);
}

inline bool IsBlank(const std::string& text, const std::size_t begin, const std::size_t end) {
    for (std::size_t at = begin; at < end; ++at) {
        if (!IsSpace(text[at])) {
            return false;
        }
    }
    return true;
}

inline void CheckDirective(const CodeParser& parser, const DirectiveLines& lines,
                           const std::size_t index, const std::size_t bracesOpen) {
    const std::string& stripped = parser.GetStrippedOfComments();
    const CodeParser::Span& span = parser.GetDirectives()[index];
    const DirectiveLines::Directive& directive = lines.directives[index];
    const std::string at = " of directive " + std::to_string(index);
    Require(directive.begin == span.begin && directive.end == span.end, "stretch differs" + at);
    Require(lines.TextOf(directive) ==
                std::string_view(stripped).substr(span.begin, span.end - span.begin),
            "characters differ" + at);
    for (std::size_t offset = 0; offset < span.end - span.begin; ++offset) {
        const std::size_t textPosition = directive.textBegin + offset;
        Require(lines.IsInLiteral(textPosition) == parser.IsInLiteral(span.begin + offset),
                "literal differs" + at);
        Require(lines.ToRaw(textPosition) == parser.StrippedOfComments_To_Raw(span.begin + offset),
                "map differs" + at);
    }
    CodeParser::IteratorData data;
    parser.AdvanceTo(span.begin, data);
    Require(directive.firstLine == data.line, "line differs" + at);
    Require(directive.bracesOpen == bracesOpen, "open braces differ" + at);

    const std::size_t previousBreak =
        span.begin == 0 ? std::string::npos : stripped.rfind('\n', span.begin - 1);
    const bool hasPreviousBreak = previousBreak != std::string::npos;
    Require(directive.continuesEarlierDirective ==
                (hasPreviousBreak && parser.BreaksInsideDirectiveComment(previousBreak)),
            "continuation of an earlier directive differs" + at);
    Require(directive.startsInsideComment ==
                (hasPreviousBreak && IsInsideComment(parser, previousBreak)),
            "comment before the directive differs" + at);
    const std::size_t commentPastEnd = IsInsideComment(parser, span.end)
                                           ? parser.StrippedOfComments_To_Raw(span.end + 1)
                                           : DirectiveLines::npos;
    Require(directive.commentPastEnd == commentPastEnd, "comment after the directive differs" + at);
}

/// Lines and blank lines as a walk over the whole stripped text counts them.
inline void CheckLineCount(const CodeParser& parser, const std::string& raw,
                           const LineCount& count) {
    std::size_t lines = 0;
    std::size_t blankLines = 0;
    bool lineIsBlank = true;
    for (const char c : parser.GetStrippedOfComments()) {
        lineIsBlank = lineIsBlank && (c == ' ' || c == '\t' || c == '\r' || c == '\n');
        if (c == '\n') {
            ++lines;
            blankLines += lineIsBlank ? 1 : 0;
            lineIsBlank = true;
        }
    }
    Require(count.Lines() == lines, "line count differs");
    Require(count.Lines() == static_cast<std::size_t>(std::count(raw.begin(), raw.end(), '\n')),
            "line count differs from the text's line breaks");
    Require(count.BlankLines() == blankLines, "blank line count differs");
}

inline void RequireSameDirective(const DirectiveLines::Directive& told,
                                 const DirectiveLines::Directive& found, const std::string& at) {
    Require(told.begin == found.begin && told.end == found.end, "stretch differs" + at);
    Require(told.textBegin == found.textBegin, "place in the characters differs" + at);
    Require(told.firstLine == found.firstLine, "line differs" + at);
    Require(told.bracesOpen == found.bracesOpen, "open braces differ" + at);
    Require(told.continuesEarlierDirective == found.continuesEarlierDirective,
            "continuation of an earlier directive differs" + at);
    Require(told.startsInsideComment == found.startsInsideComment,
            "comment before the directive differs" + at);
    Require(told.commentPastEnd == found.commentPastEnd,
            "comment after the directive differs" + at);
}

/// The lines of `text` (a final line break starts no further line), each without its break.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t lineBreak = std::min(text.find('\n', begin), text.size());
        lines.push_back(text.substr(begin, lineBreak - begin));
        begin = lineBreak + 1;
    }
    return lines;
}

inline bool IsBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), IsSpace);
}

/// Comment stripping told line by line over the whole lex's stripped text: a line that held only
/// comments goes, unless it was blank before or a splice joins it to the line before; a line
/// after a line break inside a block comment that carries a directive over joins that line
/// without the comment's blank; every line written ends with a line break. Each line kept is
/// told to `origins`.
inline std::string StrippedLineByLine(const std::string& raw, LineOrigins::Builder& origins) {
    const LexedCode lexed = CodeLexer::Lex(raw);
    const std::vector<std::string> before = LinesOf(raw);
    const std::vector<std::string> after = LinesOf(lexed.strippedOfComments);
    std::string text;
    bool joinsLineBefore = false;
    bool followsSplice = false;
    std::size_t lineStart = 0;
    for (std::size_t line = 0; line < after.size(); ++line) {
        const std::string& stripped = after[line];
        const std::size_t lineBreak = lineStart + stripped.size();
        lineStart = lineBreak + 1;
        const bool wasBlank = line < before.size() && IsBlank(before[line]);
        if (joinsLineBefore) {
            text += stripped.substr(1);
        } else if (wasBlank || followsSplice || !IsBlank(stripped)) {
            text += stripped;
            origins.Keep(line + 1);
        } else {
            continue;
        }
        std::string ended = stripped;
        if (!ended.empty() && ended.back() == '\r') {
            ended.pop_back();
        }
        followsSplice = !ended.empty() && ended.back() == '\\';
        joinsLineBefore =
            lineBreak < lexed.charFlags.size() &&
            (lexed.charFlags[lineBreak] & LexedCode::FLAG_BREAK_IN_DIRECTIVE_COMMENT) != 0;
        if (!joinsLineBefore) {
            text += '\n';
        }
    }
    return text;
}

/// The stripper's text and line origins are those the line-by-line rules give.
inline void CheckStrippedLines(const std::string& raw) {
    const LineOrigins unchanged;
    LineOrigins::Builder origins(unchanged);
    const std::string text = CommentStripper::Strip(raw, origins).text;
    LineOrigins::Builder expectedOrigins(unchanged);
    Require(text == StrippedLineByLine(raw, expectedOrigins),
            "stripped text differs from the line-by-line rules");
    const LineOrigins told = std::move(origins).Build();
    const LineOrigins expected = std::move(expectedOrigins).Build();
    Require(told.Stretches().size() == expected.Stretches().size(), "stripped line origins differ");
    for (std::size_t at = 0; at < expected.Stretches().size(); ++at) {
        Require(told.Stretches()[at].firstLine == expected.Stretches()[at].firstLine &&
                    told.Stretches()[at].originalLine == expected.Stretches()[at].originalLine,
                "stripped line origins differ");
    }
}

/// The directive lines told with the comment-stripped text equal those its own lex finds.
inline void CheckStripped(const std::string& raw) {
    CheckStrippedLines(raw);
    const LineOrigins unchanged;
    LineOrigins::Builder origins(unchanged);
    const CommentStripper::Result stripped = CommentStripper::Strip(raw, origins);
    if (!stripped.directiveLines) {
        return;
    }
    const DirectiveLines& told = *stripped.directiveLines;
    const DirectiveLines found = CodeLexer::LexDirectives(stripped.text);
    Require(told.directives.size() == found.directives.size(),
            "number of stripped directives differs");
    for (std::size_t index = 0; index < found.directives.size(); ++index) {
        RequireSameDirective(told.directives[index], found.directives[index],
                             " of stripped directive " + std::to_string(index));
    }
    Require(told.text == found.text, "stripped directive characters differ");
    Require(told.literal == found.literal, "stripped literals differ");
    Require(told.positionRuns.size() == found.positionRuns.size(), "stripped map differs");
    for (std::size_t run = 0; run < found.positionRuns.size(); ++run) {
        Require(told.positionRuns[run].text == found.positionRuns[run].text &&
                    told.positionRuns[run].raw == found.positionRuns[run].raw,
                "stripped map differs");
    }
    Require(told.codeBeforeFirst == found.codeBeforeFirst &&
                told.codeAfterLast == found.codeAfterLast,
            "stripped code around the directives differs");
}

inline void Check(const std::string& raw) {
    CheckStripped(raw);
    const CodeParser parser(raw);
    LineCount count;
    const DirectiveLines lines = CodeLexer::LexDirectives(raw, &count);
    CheckLineCount(parser, raw, count);
    const std::vector<CodeParser::Span>& spans = parser.GetDirectives();
    Require(lines.directives.size() == spans.size(), "number of directives differs");
    if (spans.empty()) {
        return;
    }
    const std::string& stripped = parser.GetStrippedOfComments();
    std::size_t bracesOpen = 0;
    std::size_t scanned = 0;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        for (; scanned < spans[index].begin; ++scanned) {
            const char c = stripped[scanned];
            if (parser.IsInLiteral(scanned)) {
                continue;
            }
            if (c == '{') {
                ++bracesOpen;
            } else if (c == '}' && bracesOpen > 0) {
                --bracesOpen;
            }
        }
        scanned = spans[index].end;
        CheckDirective(parser, lines, index, bracesOpen);
    }
    Require(lines.codeBeforeFirst == !IsBlank(stripped, 0, spans.front().begin),
            "code before the first directive differs");
    Require(lines.codeAfterLast == !IsBlank(stripped, spans.back().end, stripped.size()),
            "code after the last directive differs");
}

} // namespace DirectiveLinesProperties
