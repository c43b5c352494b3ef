#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "DirectiveLines.h"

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
    /// seen through the comment-aware lexer, so includes inside them do not count. One lex of
    /// the text.
    static std::vector<IncludeDirective> FindAll(const std::string& code);
    /// `FindAll` over the directive lines of a text lexed already, for callers that read more of
    /// them.
    static std::vector<IncludeDirective> FindAll(const DirectiveLines& lines);

private:
    /// Appends the include in `lines`' directive `directive` to `found`: its opening quote or '<'
    /// is at `quote` within the directive.
    static void Examine(const DirectiveLines& lines, const DirectiveLines::Directive& directive,
                        std::size_t quote, std::vector<IncludeDirective>& found);
};
