#pragma once

#include "CodeLexer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A C++ text with its comments replaced by blanks (every line break kept), a map from the
/// stripped text back to the given text, and a forward iterator over the stripped text that tells
/// literal and directive membership and line numbers. Made per use; the texts never change.
///
/// Literals are recognised alike for stripping and iterating: string and character literals
/// (escapes, line continuation), digit separators (`1'000`) and raw string literals (`R"x(...)x"`,
/// also after `u8`, `u`, `U` or `L`), which may span lines and hold comment openers, quotes and
/// '#'.
class CodeParser {
public:
    /// Where one walk over a parser stands. Every walk has its own, so two walks over one parser
    /// do not interfere.
    struct Cursor {
        /// The current stripped position, npos before the first character.
        std::size_t position = LexedCode::npos;
        /// The position run that holds `position`.
        std::size_t run = 0;
    };

    /// What the iterator reports for one character, and where its walk stands; owned by the
    /// caller, one per walk.
    struct IteratorData {
        char c = 0;
        /// The character belongs to a string or character literal, both quotes included.
        bool isInLiteral = false;
        /// The character stands on a preprocessor directive line.
        bool isInPreprocessor = false;
        /// Position of the character in the text given to the constructor.
        std::size_t rawPosition = 0;
        /// Position of the character in the stripped text.
        std::size_t position = 0;
        /// 1-based line number; a line break reports the number of the line that follows it.
        std::size_t line = 1;
        Cursor cursor;
    };

    /// Reads `code` while it is constructed and keeps none of it: positions in the given text
    /// are reported, the text itself is the caller's.
    explicit CodeParser(std::string_view code);

    const std::string& GetStrippedOfComments() const { return lexed.strippedOfComments; }

    /// Raw position for a position inside the stripped text; a comment's blank maps to the
    /// comment's first '/'.
    std::size_t StrippedOfComments_To_Raw(std::size_t strippedPosition) const;

    /// Moves `data`'s walk to the next character of the stripped text and reports it; false (and
    /// `data` untouched) once the text is exhausted, and on every later call.
    bool GetNextChar(IteratorData& data) const {
        const std::string& stripped = lexed.strippedOfComments;
        const std::vector<LexedCode::PositionRun>& runs = lexed.positionRuns;
        Cursor& cursor = data.cursor;
        const std::size_t next = cursor.position + 1; // npos + 1 wraps to the first character
        if (next >= stripped.size()) {
            cursor.position = stripped.size();
            return false;
        }
        cursor.position = next;
        const char c = stripped[next];
        const std::uint8_t flags = lexed.charFlags[next];
        data.c = c;
        data.isInLiteral = (flags & LexedCode::FLAG_LITERAL) != 0;
        data.isInPreprocessor = (flags & LexedCode::FLAG_DIRECTIVE) != 0;
        while (cursor.run + 1 < runs.size() && runs[cursor.run + 1].stripped <= next) {
            ++cursor.run;
        }
        data.rawPosition = runs[cursor.run].raw + (next - runs[cursor.run].stripped);
        data.position = next;
        data.line += (c == '\n');
        return true;
    }

    using Span = LexedCode::Span;

    /// Every preprocessor directive in ascending order: from its '#' to just before the first
    /// character after it that the iterator does not report as on a directive line.
    const std::vector<Span>& GetDirectives() const { return lexed.directives; }

    /// Whether the iterator reports the stripped character at `strippedPosition` as in a literal.
    bool IsInLiteral(std::size_t strippedPosition) const {
        return (lexed.charFlags[strippedPosition] & LexedCode::FLAG_LITERAL) != 0;
    }

    /// Whether the stripped character at `strippedPosition` is a line break that ends a string or
    /// character literal left open on its line (the literal ends there, unterminated).
    bool EndsOpenLiteral(std::size_t strippedPosition) const {
        return (lexed.charFlags[strippedPosition] & LexedCode::FLAG_ENDS_OPEN_LITERAL) != 0;
    }

    /// Whether the stripped character at `strippedPosition` is a line break inside a block comment
    /// that began on a directive line. The compiler reads the comment as one blank, so the
    /// directive goes on after it on the line where the comment ends.
    bool BreaksInsideDirectiveComment(std::size_t strippedPosition) const {
        return (lexed.charFlags[strippedPosition] & LexedCode::FLAG_BREAK_IN_DIRECTIVE_COMMENT) !=
               0;
    }

    /// Moves `data`'s walk forward until it stands on `target`; false when the text ends first.
    /// Throws std::runtime_error for a target behind the iterator.
    bool AdvanceTo(std::size_t target, IteratorData& data) const;
    /// `AdvanceTo` of the current position plus `n`, the start counting as position -1.
    bool AdvanceBy(std::size_t n, IteratorData& data) const;

    /// First occurrence in the stripped text at or after `start`, or npos.
    std::size_t Find(const std::string& text, std::size_t start) const;
    std::size_t Find(char ch, std::size_t start) const;
    /// Position just after the first occurrence at or after `start`, or npos.
    std::size_t Skip(const std::string& text, std::size_t start) const;
    std::size_t Skip(char ch, std::size_t start) const;
    /// Part of the stripped text; throws std::out_of_range for a start beyond its end.
    std::string Substr(std::size_t start, std::size_t length) const;

    /// Lines of the given text (one per line break, plus an unterminated last line), at least 1.
    std::size_t GetNumLines() const { return lexed.numLines == 0 ? 1 : lexed.numLines; }

private:
    static constexpr std::size_t npos = LexedCode::npos;

    LexedCode lexed;
};
