#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "CodeParser.h"

/// An include of a text: a preprocessor directive whose name (the first word after '#' and any
/// blanks or tabs) is exactly `include`, and whose next character after the name, past blanks,
/// tabs and backslash-continued line breaks, is a double quote (a quoted include) or a '<' that a
/// '>' follows on the directive (an angle-bracket include). The one definition that include
/// discovery and include culling share.
struct IncludeDirective {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    /// The text between the opening quote and the next double quote or the end of the literal, or
    /// between '<' and the next '>', taken as written; may be empty.
    std::string quotedText;
    /// Written with angle brackets rather than quotes.
    bool angled = false;
    /// 1-based line of the opening quote or '<'.
    std::size_t pathLine = 0;
    /// Position of the directive's '#' in the comment-stripped text.
    std::size_t hashPosition = npos;
    /// 1-based lines of the directive's '#' and of its last physical line.
    std::size_t firstLine = 0;
    std::size_t lastLine = 0;
    /// Position in the given text where a block comment begins that starts on the directive's
    /// last line and continues past it; npos when there is none.
    std::size_t trailingCommentStart = npos;
    /// Position in the given text of the directive's '#' when a block comment from an earlier line
    /// runs into the directive's first line; npos when there is none.
    std::size_t hashAfterOpenComment = npos;

    /// Position of the opening quote or '<' when `directiveText` (a directive from its '#',
    /// comments blanked, continued lines included) is an include; npos otherwise.
    static std::size_t FindOpeningDelimiter(std::string_view directiveText);

    /// Every include of `code`, quoted and angle-bracket, in text order; comments and literals are
    /// seen through the comment-aware parser, so includes inside them do not count. One parse of
    /// the text.
    static std::vector<IncludeDirective> FindAll(const std::string& code);
    /// `FindAll` over a text parsed already, for callers that read more of it.
    static std::vector<IncludeDirective> FindAll(const CodeParser& parser);

private:
    /// Whether the directive `span` stands on a line where a block comment ends that carried an
    /// earlier directive over its line breaks: the compiler reads the comment as one blank, so
    /// this '#' is part of the earlier directive, not a directive of its own.
    static bool GoesOnFromAnEarlierLine(const CodeParser& parser, const CodeParser::Span& span);

    /// Appends the include in the directive `span` to `found`: its opening quote or '<' is at
    /// `quote` within the span, and its '#' on line `firstLine`.
    static void Examine(const CodeParser& parser, const CodeParser::Span& span, std::size_t quote,
                        std::size_t firstLine, std::vector<IncludeDirective>& found);

    /// The text between the '<' at `open` and the next '>' of the directive `span`; false when
    /// no '>' follows.
    static bool ReadAngled(const std::string& stripped, const CodeParser::Span& span,
                           std::size_t open, std::string& text);

    /// Whether the stripped line break at `lineBreak` lies inside a block comment: the stripped
    /// character after it is that comment's blank, mapped back to before the line break.
    static bool IsInsideComment(const CodeParser& parser, std::size_t lineBreak);
};
