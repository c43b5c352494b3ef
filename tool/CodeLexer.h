#pragma once

#include "DirectiveLines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LineCount;

/// A C++ text as the lexer leaves it: comments replaced by blanks (every line break kept), a map
/// back to the text it was made from, and what the iterator reports for each character.
struct LexedCode {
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

    /// A stretch [begin, end) of the stripped text.
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    /// The map from stripped to raw positions, in ascending order: only comments break the
    /// one-to-one runs, so this stays small where a position per character would not.
    std::vector<PositionRun> positionRuns;
    std::string strippedOfComments;
    /// For each stripped character, FLAG_LITERAL and FLAG_DIRECTIVE as the iterator reports them,
    /// FLAG_ENDS_OPEN_LITERAL and FLAG_BREAK_IN_DIRECTIVE_COMMENT.
    std::vector<std::uint8_t> charFlags;
    /// Every directive, from its '#' to just before the first character after it that is not
    /// on a directive line.
    std::vector<Span> directives;
    /// Lines of the raw text: one per line break, plus an unterminated last line.
    std::size_t numLines = 0;
};

/// A C++ text with its comments replaced by blanks (every line break kept), its directive lines
/// and the lines its comments touch, from one reading: what comment stripping needs, without a
/// map back to the text or the iterator's reports per character.
struct StrippedCode {
    std::string text;
    /// Positions in `text` of the line breaks inside a block comment that began on a directive
    /// line, in ascending order.
    std::vector<std::size_t> directiveCommentBreaks;
    /// Stripped positions are those of `text`.
    DirectiveLines directiveLines;
    /// A raw string left open runs to the end of the text.
    bool endsInRawString = false;

    /// A line of `text` that a comment touches: the blank of its first comment stands at `blank`.
    /// `rawLineStart` is where the line begins in the lexed text when it begins inside a comment
    /// that an earlier line opened, npos when a comment opens on it.
    struct CommentLine {
        std::size_t line;
        std::size_t blank;
        std::size_t rawLineStart;
    };
    /// Every line that a comment touches, once, in ascending order: every other line of `text`
    /// is its line of the lexed text unchanged.
    std::vector<CommentLine> commentLines;
    /// Lines of `text`: one per line break, plus an unterminated last line.
    std::size_t lines = 0;
};

/// Reads a C++ text once, left to right, and writes its LexedCode. Stripping and the iterator's
/// reports come from the same pass, so that they cannot disagree about where literals are. Line
/// splices are read through as the compiler joins them: a name, a number or a directive goes on
/// after one.
///
/// One method per mode, each reading from the cursor `at` (the raw position of the next character)
/// until its mode changes or its line ends.
class CodeLexer {
public:
    static LexedCode Lex(std::string_view raw);
    /// The same reading, keeping only the directive lines and the facts about the rest that
    /// DirectiveLines holds; counts the stripped text's lines into `lines` when one is given.
    static DirectiveLines LexDirectives(std::string_view raw, LineCount* lines = nullptr);
    /// `LexDirectives` into `into`, which is cleared first and keeps its room: for a caller that
    /// lexes text after text and reads each one's directive lines before the next.
    static void LexDirectives(std::string_view raw, DirectiveLines& into,
                              LineCount* lines = nullptr);
    /// The same reading, keeping the directive lines, the comment-stripped text and the lines a
    /// comment touches.
    static StrippedCode LexStripped(std::string_view raw);

private:
    enum class Mode { CODE, STRING, CHAR, LINE_COMMENT, BLOCK_COMMENT };

    /// Writes a LexedCode, or only the directive `lines` when they are given, and then the
    /// stripped text too when `stripped` (which holds `lines`) is given.
    CodeLexer(std::string_view text, DirectiveLines* lines, LineCount* count,
              StrippedCode* stripped = nullptr);

    void Run();

    void LexCode();
    /// Characters that change no state but the line start and the current name or number: the
    /// bulk of code, which goes out as one run. The cursor stands on one of them.
    void LexPlainRun();
    /// Where the name or number run that the plain run raw[begin, end) ends in begins; npos when
    /// it ends in none.
    std::size_t TokenStartAtEndOf(std::size_t begin, std::size_t end) const;
    void LexLineBreak();
    void LexCommentOpener();
    void LexDirectiveHash();
    void LexBackslash();
    void LexDoubleQuote();
    void LexRawString(std::size_t delimiterLength);
    void LexSingleQuote();
    void LexLineComment();
    void LexBlockComment();
    /// A string or character literal, up to its closing quote or the line break that leaves it
    /// open.
    void LexQuoted();

    /// A line break that ends a line (not continued by a splice) ends every literal and the
    /// directive; true when it ended a directive.
    bool EndLine(std::size_t lineBreak);
    /// The comment open at a line break goes on: its blank starts the next line.
    void CarryCommentOver(bool endedDirective);
    /// Where the stripped text is kept, tells it of the comment whose blank comes next.
    void NoteCommentLine(std::size_t rawLineStart);
    void OpenDirective();
    void CloseDirective();
    /// Sets the flags of the stripped character written last to `flag`, where the whole text is
    /// written.
    void MarkLastChar(std::uint8_t flag);
    void Emit(char c, std::size_t rawPosition, std::uint8_t flags);
    /// `Emit` of a character that is kept or counted.
    void EmitKept(char c, std::size_t rawPosition, std::uint8_t flags);
    /// Emits raw[begin, end) unchanged, every character with the same flags.
    void EmitCopy(std::size_t begin, std::size_t end, std::uint8_t flags);
    /// Makes room for `count` more characters of the whole text written, which is cut to what
    /// was written at the end.
    void MakeRoom(std::size_t count);
    /// What Emit and EmitCopy do with directive characters when only the directive lines are
    /// kept, and with the others.
    void KeepDirectiveChars(std::string_view chars, std::size_t rawPosition, std::uint8_t flags);
    void NoteCodeOutsideDirectives(std::size_t begin, std::size_t end, std::uint8_t flags);
    std::uint8_t DirectiveFlag() const {
        return isInPreprocessor ? LexedCode::FLAG_DIRECTIVE : std::uint8_t{0};
    }

    bool IsSpliceAt(std::size_t position) const {
        return position + 1 < raw.size() && raw[position] == '\\' && raw[position + 1] == '\n';
    }
    /// The character at `position` or, when a splice starts there, after the splices; '\0' at
    /// the end of the text.
    char JoinedCharAt(std::size_t position) const;
    /// The character before `position` once the splices right before it are joined; '\0' at the
    /// start of the text.
    char JoinedCharBefore(std::size_t position) const;
    /// Whether the run of name and number characters that begins at `start` (npos for none) is a
    /// number.
    bool IsNumberRunFrom(std::size_t start) const;

    const std::string_view raw;
    std::size_t at = 0;
    LexedCode out;
    /// Where only the directive lines go; null while the whole text is written.
    DirectiveLines* directiveLines = nullptr;
    LineCount* lineCount = nullptr;
    /// Where the stripped text goes while only the directive lines are kept; null when it is not
    /// wanted.
    StrippedCode* strippedCode = nullptr;
    /// Only the directive lines are written, and no lines counted.
    const bool onlyDirectiveLines;
    std::size_t written = 0;
    /// The raw position that continues the current position run; no raw position is npos, so the
    /// first character starts a run.
    std::size_t nextRaw = LexedCode::npos;

    Mode mode = Mode::CODE;
    bool isEscaped = false;
    bool isInPreprocessor = false;
    bool isAtLineStart = true;
    /// Start of the name or number run the cursor is in, npos outside one.
    std::size_t tokenStart = LexedCode::npos;
    std::size_t commentStart = 0;
    /// The open block comment began on a directive line, or on the line where such a comment
    /// ended: the directive goes on through its line breaks.
    bool commentContinuesDirective = false;
    /// The cursor is on the line where a block comment that continued a directive ended: the
    /// directive goes on here.
    bool directiveResumed = false;

    /// What the last line break written was: one inside a comment that goes on after it, and
    /// one inside a block comment that carries a directive over.
    bool lastBreakInsideComment = false;
    bool lastBreakContinuesDirective = false;
    /// Where only the directive lines are kept: the '{' unmatched so far outside literals and
    /// directives, and whether code stands outside directives since the last one began.
    std::size_t bracesOpen = 0;
    bool sawCodeOutside = false;
    /// The 1-based line of the text that the cursor is on.
    std::size_t line = 1;
};
