#pragma once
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
    /// What the iterator reports for one character; owned by the caller, one per iteration.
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
    };

    /// Reads `code` while it is constructed and keeps none of it: positions in the given text
    /// are reported, the text itself is the caller's.
    explicit CodeParser(std::string_view code);

    const std::string& GetStrippedOfComments() const { return strippedOfComments; }

    /// Raw position for a position inside the stripped text; a comment's blank maps to the
    /// comment's first '/'.
    std::size_t StrippedOfComments_To_Raw(std::size_t strippedPosition) const;

    /// Moves to the next character of the stripped text and reports it; false (and `data`
    /// untouched) once the text is exhausted, and on every later call.
    bool GetNextChar(IteratorData& data) const {
        const std::size_t length = strippedOfComments.size();
        const std::size_t next = position + 1; // npos + 1 wraps to the first character
        if (next >= length) {
            position = length;
            return false;
        }
        position = next;
        const char c = strippedOfComments[next];
        const std::uint8_t flags = charFlags[next];
        data.c = c;
        data.isInLiteral = (flags & FLAG_LITERAL) != 0;
        data.isInPreprocessor = (flags & FLAG_DIRECTIVE) != 0;
        while (run + 1 < positionRuns.size() && positionRuns[run + 1].stripped <= next) {
            ++run;
        }
        data.rawPosition = positionRuns[run].raw + (next - positionRuns[run].stripped);
        data.position = next;
        data.line += (c == '\n');
        return true;
    }

    /// A stretch [begin, end) of the stripped text.
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    /// Every preprocessor directive in ascending order: from its '#' to just before the first
    /// character after it that the iterator does not report as on a directive line.
    const std::vector<Span>& GetDirectives() const { return directives; }

    /// Whether the iterator reports the stripped character at `strippedPosition` as in a literal.
    bool IsInLiteral(std::size_t strippedPosition) const {
        return (charFlags[strippedPosition] & FLAG_LITERAL) != 0;
    }

    /// Whether the stripped character at `strippedPosition` is a line break that ends a string or
    /// character literal left open on its line (the literal ends there, unterminated).
    bool EndsOpenLiteral(std::size_t strippedPosition) const {
        return (charFlags[strippedPosition] & FLAG_ENDS_OPEN_LITERAL) != 0;
    }

    /// Whether the stripped character at `strippedPosition` is a line break inside a block comment
    /// that began on a directive line. The compiler reads the comment as one blank, so the
    /// directive goes on after it on the line where the comment ends.
    bool BreaksInsideDirectiveComment(std::size_t strippedPosition) const {
        return (charFlags[strippedPosition] & FLAG_BREAK_IN_DIRECTIVE_COMMENT) != 0;
    }

    /// Moves forward until the iterator stands on `target`; false when the text ends first.
    /// Throws std::runtime_error for a target behind the iterator.
    bool AdvanceTo(std::size_t target, IteratorData& data) const;
    /// `AdvanceTo` of the current position plus `n`, the start counting as position -1.
    bool AdvanceBy(std::size_t n, IteratorData& data) const;
    /// Puts the iterator back before the first character; the caller's data is not touched.
    void ResetParsingIterator() const {
        position = npos;
        run = 0;
    }

    /// First occurrence in the stripped text at or after `start`, or npos.
    std::size_t Find(const std::string& text, std::size_t start) const;
    std::size_t Find(char ch, std::size_t start) const;
    /// Position just after the first occurrence at or after `start`, or npos.
    std::size_t Skip(const std::string& text, std::size_t start) const;
    std::size_t Skip(char ch, std::size_t start) const;
    /// Part of the stripped text; throws std::out_of_range for a start beyond its end.
    std::string Substr(std::size_t start, std::size_t length) const;

    /// Lines of the given text (one per line break, plus an unterminated last line), at least 1.
    std::size_t GetNumLines() const { return numLines == 0 ? 1 : numLines; }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    static constexpr std::uint8_t FLAG_LITERAL = 1;
    static constexpr std::uint8_t FLAG_DIRECTIVE = 2;
    static constexpr std::uint8_t FLAG_ENDS_OPEN_LITERAL = 4;
    static constexpr std::uint8_t FLAG_BREAK_IN_DIRECTIVE_COMMENT = 8;

    /// Stripped positions from `stripped` on map to raw positions from `raw` on, one to one, up
    /// to the next run; a comment's blank is a run of its own.
    struct PositionRun {
        std::size_t stripped;
        std::size_t raw;
    };

    /// Computes the stripped text, its map and the per-character iterator reports in one pass,
    /// so that stripping and iterating cannot disagree about where literals are.
    void StripComments(std::string_view raw);

    /// The map from stripped to raw positions, in ascending order: only comments break the
    /// one-to-one runs, so this stays small where a position per character would not.
    std::vector<PositionRun> positionRuns;
    std::string strippedOfComments;
    /// For each stripped character, FLAG_LITERAL and FLAG_DIRECTIVE as the iterator reports them,
    /// FLAG_ENDS_OPEN_LITERAL and FLAG_BREAK_IN_DIRECTIVE_COMMENT.
    std::vector<std::uint8_t> charFlags;
    std::vector<Span> directives;
    std::size_t numLines = 0;
    /// Iteration state: the current stripped position, npos before the first character.
    mutable std::size_t position = npos;
    /// Iteration state: the position run that holds `position`.
    mutable std::size_t run = 0;
};
