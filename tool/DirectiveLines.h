#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The preprocessor directives of a C++ text with their comments blanked, and the few facts about
/// the rest of it that include discovery and guard detection need, as one lex finds them without
/// keeping the rest of the text. Positions named "stripped" are those of the whole
/// comment-stripped text that the full lex writes, so both forms name a directive alike.
struct DirectiveLines {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    struct Directive {
        /// Stripped positions of its '#' and of just after its last character.
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Where its characters start in `text`.
        std::size_t textBegin = 0;
        /// 1-based line of its '#'.
        std::size_t firstLine = 0;
        /// '{' left unmatched before it, outside literals and directives.
        std::size_t bracesOpen = 0;
        /// The line break before its '#' lies inside a block comment that began on a directive
        /// line: the compiler reads the comment as one blank, so the '#' goes on with that one.
        bool continuesEarlierDirective = false;
        /// Its first line begins inside a comment opened on an earlier line.
        bool startsInsideComment = false;
        /// Position in the given text where a comment begins that starts on its last line and
        /// goes on past it; npos when there is none.
        std::size_t commentPastEnd = npos;
    };

    /// Stretches of `text` from `text` on map to given-text positions from `raw` on, one to one.
    struct PositionRun {
        std::size_t text;
        std::size_t raw;
    };

    std::vector<Directive> directives;
    /// The characters of every directive, one directive after another.
    std::string text;
    /// For each character of `text`: 1 when it belongs to a string or character literal.
    std::vector<std::uint8_t> literal;
    std::vector<PositionRun> positionRuns;
    /// Something but blanks, tabs, carriage returns and line breaks stands before the first
    /// directive, or after the last one.
    bool codeBeforeFirst = false;
    bool codeAfterLast = false;

    /// Empties every record and resets the facts, keeping the room already allocated, so that one
    /// object can take the directive lines of text after text without allocating again.
    void Clear();

    std::string_view TextOf(const Directive& directive) const {
        return std::string_view(text).substr(directive.textBegin, directive.end - directive.begin);
    }
    bool IsInLiteral(const std::size_t textPosition) const { return literal[textPosition] != 0; }
    /// Position in the given text of the character at `textPosition` of `text`; a comment's blank
    /// maps to the comment's first '/'.
    std::size_t ToRaw(std::size_t textPosition) const;
};
