#include "Minify.h"

#include "CharacterClass.h"
#include "CodeLexer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

/// A table telling, for every byte, whether it is one of `chars`.
constexpr std::array<bool, 256> MinifyCharTable(const std::string_view chars) {
    std::array<bool, 256> table{};
    for (const char c : chars) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}

constexpr std::array<bool, 256> minifySymbolBreakingChars =
    MinifyCharTable(" \t\n.-><+*&,!:(){}[]/^|~%;=?");

void MinifyLog(Status& status, const char* text) {
    status.Info(std::string("[Module: Minifier] ") + text);
}

/// One character as a stage reads or writes it, with what the lexer reports for it (the
/// LexedCode flags).
struct MinifyChar {
    char c = 0;
    std::uint8_t flags = 0;
};

bool MinifyIsInLiteral(const MinifyChar& ch) {
    return (ch.flags & LexedCode::FLAG_LITERAL) != 0;
}

bool MinifyIsInDirective(const MinifyChar& ch) {
    return (ch.flags & LexedCode::FLAG_DIRECTIVE) != 0;
}

bool MinifyEndsOpenLiteral(const MinifyChar& ch) {
    return (ch.flags & LexedCode::FLAG_ENDS_OPEN_LITERAL) != 0;
}

/// What a character may be to an identifier or number: a name character always part of it; '.',
/// a quote (a digit separator) or a sign (after an exponent letter) part of it in some places
/// only; anything else never.
enum class MinifyTokenPart : std::uint8_t { NEVER, NAME, SOMETIMES };

constexpr std::array<MinifyTokenPart, 256> MinifyBuildTokenParts() {
    std::array<MinifyTokenPart, 256> table{};
    for (int c = 0; c < 256; ++c) {
        if (CharacterClass::IsNameChar(static_cast<char>(c))) {
            table[static_cast<std::size_t>(c)] = MinifyTokenPart::NAME;
        }
    }
    for (const char c : {'.', '\'', '+', '-'}) {
        table[static_cast<unsigned char>(c)] = MinifyTokenPart::SOMETIMES;
    }
    return table;
}

constexpr std::array<MinifyTokenPart, 256> minifyTokenParts = MinifyBuildTokenParts();

MinifyTokenPart MinifyTokenPartOf(const char c) {
    return minifyTokenParts[static_cast<unsigned char>(c)];
}

/// A stretch of characters with the same report that no stage but the last changes: no line
/// break, carriage return, backslash or, outside literals, tab or '#'. Outside literals and
/// directives a blank may stand between two other characters of the stretch, or at its start
/// after a literal's closing quote, or at its end before a literal's opening quote; only the last
/// stage decides whether it goes. Elsewhere outside literals no blank. Stages hand such a stretch
/// on whole instead of character by character.
struct MinifyRun {
    const char* begin = nullptr;
    std::size_t length = 0;
    std::uint8_t flags = 0;
    /// The quote after the stretch when it ends in a blank outside literals.
    char after = '\0';
    /// The stretch is the blank that the line-joining stage makes of a line break, which stands
    /// for the line break and the `indent` blanks and tabs after it that the packed-space stage
    /// drops.
    bool isJoinedLineBreak = false;
    std::size_t indent = 0;

    char Last() const { return begin[length - 1]; }
};

/// What a joined line break's run reads.
constexpr char minifyJoinedLineBreak[] = " ";

/// Classes of characters that end a run; outside literals more of them do.
constexpr std::uint8_t MINIFY_ENDS_RUN = 1;
constexpr std::uint8_t MINIFY_ENDS_RUN_OUTSIDE_LITERALS = 2;

constexpr std::array<std::uint8_t, 256> MinifyBuildRunEnds() {
    std::array<std::uint8_t, 256> table{};
    for (const char c : {'\n', '\r', '\\'}) {
        table[static_cast<unsigned char>(c)] = MINIFY_ENDS_RUN | MINIFY_ENDS_RUN_OUTSIDE_LITERALS;
    }
    for (const char c : {' ', '\t', '#'}) {
        table[static_cast<unsigned char>(c)] = MINIFY_ENDS_RUN_OUTSIDE_LITERALS;
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> minifyRunEnds = MinifyBuildRunEnds();

/// Which characters end a run: in a literal only line breaks, carriage returns and backslashes;
/// outside literals tabs and '#' too, and blanks either all or those that another character of
/// the run does not follow.
enum class MinifyRunKind { IN_LITERAL, BLANKS_END, BLANKS_JOIN };

template <MinifyRunKind kind>
bool MinifyEndsRunAt(const char* const text, const std::uint8_t* const flags,
                     const std::size_t size, const std::size_t i) {
    const std::uint8_t ends = minifyRunEnds[static_cast<unsigned char>(text[i])];
    if (kind == MinifyRunKind::IN_LITERAL) {
        return (ends & MINIFY_ENDS_RUN) != 0;
    }
    if (kind == MinifyRunKind::BLANKS_END || text[i] != ' ') {
        return ends != 0;
    }
    return i + 1 == size || flags[i + 1] != flags[i] ||
           minifyRunEnds[static_cast<unsigned char>(text[i + 1])] != 0;
}

#if defined(__SSE2__)
__m128i MinifyLoad(const void* const at) {
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
}

/// A byte of all ones for each of the sixteen characters in `block` that is `c`.
__m128i MinifyMatches(const __m128i block, const char c) {
    return _mm_cmpeq_epi8(block, _mm_set1_epi8(c));
}

/// A byte of all ones for each of the sixteen flags from `at` on that differ from `runFlags`.
__m128i MinifyOtherFlags(const std::uint8_t* const at, const std::uint8_t runFlags) {
    return _mm_xor_si128(_mm_cmpeq_epi8(MinifyLoad(at), _mm_set1_epi8(static_cast<char>(runFlags))),
                         _mm_set1_epi8(-1));
}

/// A byte of all ones for each of the sixteen characters in `block` that ends a run in a
/// literal.
__m128i MinifyRunEndsInLiterals(const __m128i block) {
    return _mm_or_si128(_mm_or_si128(MinifyMatches(block, '\n'), MinifyMatches(block, '\r')),
                        MinifyMatches(block, '\\'));
}

/// A byte of all ones for each of the sixteen characters in `block` that ends a run outside
/// literals, a blank included.
__m128i MinifyRunEndsOutsideLiterals(const __m128i block) {
    return _mm_or_si128(_mm_or_si128(MinifyRunEndsInLiterals(block), MinifyMatches(block, '\t')),
                        _mm_or_si128(MinifyMatches(block, '#'), MinifyMatches(block, ' ')));
}

/// A byte of all ones for each of the sixteen characters from `at` on that ends a run of `kind`
/// with `runFlags`.
template <MinifyRunKind kind>
__m128i MinifyRunStops(const char* const text, const std::uint8_t* const flags,
                       const std::uint8_t runFlags) {
    const __m128i block = MinifyLoad(text);
    const __m128i otherFlags = MinifyOtherFlags(flags, runFlags);
    if (kind == MinifyRunKind::IN_LITERAL) {
        return _mm_or_si128(MinifyRunEndsInLiterals(block), otherFlags);
    }
    const __m128i ends = _mm_or_si128(MinifyRunEndsOutsideLiterals(block), otherFlags);
    if (kind == MinifyRunKind::BLANKS_END) {
        return ends;
    }
    // A blank stays when the character after it neither ends the run nor has other flags.
    const __m128i blanks = MinifyMatches(block, ' ');
    const __m128i nextEnds = _mm_or_si128(MinifyRunEndsOutsideLiterals(MinifyLoad(text + 1)),
                                          MinifyOtherFlags(flags + 1, runFlags));
    return _mm_or_si128(_mm_andnot_si128(blanks, ends), _mm_and_si128(blanks, nextEnds));
}
#endif

/// Where the run that starts at `begin`, which a kind of run may start with, ends: at the first
/// character that ends it or has other flags. Sixteen characters at a time where the processor
/// compares that many at once.
template <MinifyRunKind kind>
std::size_t MinifyRunEnd(const char* const text, const std::uint8_t* const flags,
                         const std::size_t size, std::size_t begin) {
    const std::uint8_t runFlags = flags[begin];
#if defined(__SSE2__)
    // One more character than the block, which tells whether a blank at its end stays in the run.
    for (; begin + 17 <= size; begin += 16) {
        const int mask =
            _mm_movemask_epi8(MinifyRunStops<kind>(text + begin, flags + begin, runFlags));
        if (mask != 0) {
            return begin + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
#endif
    while (begin < size && flags[begin] == runFlags &&
           !MinifyEndsRunAt<kind>(text, flags, size, begin)) {
        ++begin;
    }
    return begin;
}

/// The characters of a lexed text, in order. Reading it as the first stage's result, it leaves
/// out what that stage drops (carriage returns, line breaks inside a directive's block comment)
/// and reports what the lexer reports for the result: the directive goes on after such a comment,
/// and after a backslash that stood before a carriage return, which splices its line to the next
/// once the return is gone. Where the result may lex otherwise in a way not followed here, it
/// sets `*lexesOtherwise`. Copies read on from where the original stands.
class MinifyLexedReader {
public:
    MinifyLexedReader(const LexedCode& code, const bool asFirstStageResult,
                      bool* const lexesOtherwiseFlag = nullptr)
        : text(code.strippedOfComments.data()), flags(code.charFlags.data()),
          size(code.strippedOfComments.size()), isFirstStageResult(asFirstStageResult),
          lexesOtherwise(lexesOtherwiseFlag) {}

    bool Next(MinifyChar& ch) {
        while (at < size) {
            const std::size_t i = at++;
            ch = {text[i], flags[i]};
            if (!isFirstStageResult) {
                return true;
            }
            if ((ch.flags & LexedCode::FLAG_BREAK_IN_DIRECTIVE_COMMENT) != 0) {
                directiveGoesOn = true;
                continue;
            }
            if (ch.c == '\r') {
                if (i > 0 && text[i - 1] == '\\' && i + 1 < size && text[i + 1] == '\n') {
                    FollowSplice(i);
                }
                continue;
            }
            if (directiveGoesOn) {
                // A raw string's line breaks are its text: the directive goes on through them.
                if (ch.c == '\n' && !MinifyIsInLiteral(ch) && !IsSplicedBreak(i)) {
                    directiveGoesOn = false;
                } else {
                    ch.flags |= LexedCode::FLAG_DIRECTIVE;
                }
            }
            return true;
        }
        return false;
    }

    /// Takes the run that starts at the next character, if one does and it is not on a directive
    /// line unless `directiveMayGoOn`; a joined line break only if `lineBreakMayJoin`, which the
    /// stages after the first grant when nothing they follow keeps the line break.
    bool TakeRun(MinifyRun& run, const bool directiveMayGoOn = true,
                 const bool lineBreakMayJoin = false) {
        if (at >= size) {
            return false;
        }
        if (lineBreakMayJoin && text[at] == '\n') {
            return TakeJoinedLineBreak(run);
        }
        const std::uint8_t runFlags = flags[at];
        const std::uint8_t reported =
            isFirstStageResult && directiveGoesOn ? runFlags | LexedCode::FLAG_DIRECTIVE : runFlags;
        if ((reported & LexedCode::FLAG_DIRECTIVE) != 0 && !directiveMayGoOn) {
            return false;
        }
        std::size_t end = at;
        char after = '\0';
        if ((runFlags & LexedCode::FLAG_LITERAL) != 0) {
            end = MinifyRunEnd<MinifyRunKind::IN_LITERAL>(text, flags, size, at);
        } else if ((reported & LexedCode::FLAG_DIRECTIVE) != 0) {
            end = MinifyRunEnd<MinifyRunKind::BLANKS_END>(text, flags, size, at);
        } else if (text[at] != ' ' || (at > 0 && IsQuoteOfLiteralAt(at - 1, runFlags))) {
            end = MinifyRunEnd<MinifyRunKind::BLANKS_JOIN>(text, flags, size, at);
            if (end + 1 < size && text[end] == ' ' && flags[end] == runFlags &&
                IsQuoteOfLiteralAt(end + 1, runFlags)) {
                after = text[end + 1];
                ++end;
            }
        }
        if (end == at) {
            return false;
        }
        run = {text + at, end - at, reported, after};
        at = end;
        return true;
    }

    /// Moves over the blanks and tabs from the next character on, in literals too.
    void SkipBlankChars() {
        while (at < size && CharacterClass::IsBlank(text[at])) {
            ++at;
        }
    }

    /// Takes the blanks (and tabs, `withTabs`) outside literals from the next character on, on a
    /// directive line only if `directiveMayGoOn`; an empty run when there are none.
    MinifyRun TakeBlanks(const bool directiveMayGoOn = true, const bool withTabs = false) {
        MinifyRun run{text + at, 0, 0};
        if (at >= size || (flags[at] & LexedCode::FLAG_LITERAL) != 0) {
            return run;
        }
        const std::uint8_t runFlags = flags[at];
        run.flags =
            isFirstStageResult && directiveGoesOn ? runFlags | LexedCode::FLAG_DIRECTIVE : runFlags;
        if ((run.flags & LexedCode::FLAG_DIRECTIVE) != 0 && !directiveMayGoOn) {
            return run;
        }
        std::size_t end = at;
        while (end < size && flags[end] == runFlags &&
               (text[end] == ' ' || (withTabs && text[end] == '\t'))) {
            ++end;
        }
        run.length = end - at;
        at = end;
        return run;
    }

private:
    /// Takes the line break at the next character with the blanks and tabs after it as a joined
    /// line break, when it ends a line outside directives and literals and the character after
    /// them goes unchanged to the last stage, where it tells whether the blank stays.
    bool TakeJoinedLineBreak(MinifyRun& run) {
        if (flags[at] != 0 || (isFirstStageResult && directiveGoesOn)) {
            return false;
        }
        std::size_t next = at + 1;
        while (next < size && (text[next] == ' ' || text[next] == '\t') && flags[next] == 0) {
            ++next;
        }
        if (next == size || (flags[next] & ~LexedCode::FLAG_LITERAL) != 0 ||
            minifyRunEnds[static_cast<unsigned char>(text[next])] != 0) {
            return false;
        }
        run = {minifyJoinedLineBreak, 1, 0, text[next], true, next - at - 1};
        at = next;
        return true;
    }

    /// Whether a quote of a literal stands at `i` right next to code with `codeFlags`, which
    /// only the literal's flag tells apart: nothing comes between the two in any stage.
    bool IsQuoteOfLiteralAt(const std::size_t i, const std::uint8_t codeFlags) const {
        return i < size && (text[i] == '"' || text[i] == '\'') &&
               flags[i] == (codeFlags | LexedCode::FLAG_LITERAL);
    }

    bool IsSplicedBreak(const std::size_t lineBreak) const {
        return lineBreak > 0 &&
               (text[lineBreak - 1] == '\\' ||
                (text[lineBreak - 1] == '\r' && lineBreak > 1 && text[lineBreak - 2] == '\\'));
    }

    /// Whether a name or number before the splice at `cr` goes on after it up to a quote, which
    /// then may be a digit separator or end a raw string's prefix, or another backslash.
    bool MayJoinTokenAt(const std::size_t cr) const {
        // The splices before this one join their lines too.
        std::size_t backslash = cr - 1;
        for (;;) {
            if (backslash >= 2 && text[backslash - 1] == '\n' && text[backslash - 2] == '\\') {
                backslash -= 2;
            } else if (backslash >= 3 && text[backslash - 1] == '\n' &&
                       text[backslash - 2] == '\r' && text[backslash - 3] == '\\') {
                backslash -= 3;
            } else {
                break;
            }
        }
        const char before = backslash >= 1 ? text[backslash - 1] : '\0';
        if (!CharacterClass::IsNameChar(before) && before != '.') {
            return false;
        }
        std::size_t end = cr + 2;
        while (end < size && (CharacterClass::IsNameChar(text[end]) || text[end] == '.' ||
                              ((text[end] == '+' || text[end] == '-') && end > cr + 2 &&
                               std::strchr("eEpP", text[end - 1]) != nullptr))) {
            ++end;
        }
        return end < size && (text[end] == '\'' || text[end] == '"' || text[end] == '\\');
    }

    /// Whether a '#' follows from `from` on after nothing but blanks and splices, which the lexer
    /// reads as a line start.
    bool IsDirectiveStartFrom(std::size_t from) const {
        for (;;) {
            while (from < size && CharacterClass::IsBlank(text[from])) {
                ++from;
            }
            if (from + 1 < size && text[from] == '\\' && text[from + 1] == '\n') {
                from += 2;
            } else if (from + 2 < size && text[from] == '\\' && text[from + 1] == '\r' &&
                       text[from + 2] == '\n') {
                from += 3;
            } else {
                return from < size && text[from] == '#';
            }
        }
    }

    /// Follows the splice that the backslash before the carriage return at `cr` makes.
    void FollowSplice(const std::size_t cr) {
        const std::uint8_t backslash = flags[cr - 1];
        bool followed = !MayJoinTokenAt(cr) && (backslash & LexedCode::FLAG_LITERAL) == 0;
        if ((backslash & LexedCode::FLAG_DIRECTIVE) != 0 || directiveGoesOn) {
            directiveGoesOn = true;
        } else {
            // The next line no longer starts a line, so a '#' there starts no directive.
            followed = followed && !IsDirectiveStartFrom(cr + 2);
        }
        if (!followed) {
            *lexesOtherwise = true;
        }
    }

    const char* text;
    const std::uint8_t* flags;
    std::size_t size;
    bool isFirstStageResult;
    bool* lexesOtherwise;
    std::size_t at = 0;
    bool directiveGoesOn = false;
};

/// The characters a stage's input yields from `Peek(0)` on, read ahead as far as a stage looks:
/// single characters in a ring that grows only when a stage looks further ahead than ever before,
/// then at most one run of the input, taken whole when the ring is read out.
template <class Source>
class MinifyLookahead {
public:
    explicit MinifyLookahead(Source& input) : source(input), ring(initialReach) {}

    /// Whether the input holds a character `k` places after the current one.
    bool Has(const std::size_t k) { return k < count + pending.length || Fill(k); }
    /// The character `k` places after the current one; `Has(k)` must have been true.
    MinifyChar Peek(const std::size_t k) const {
        if (k < count) {
            return ring[(head + k) & mask];
        }
        return {pending.begin[k - count], pending.flags};
    }
    /// Moves on to the next character; `Has(0)` must have been true.
    void Drop() {
        if (count > 0) {
            head = (head + 1) & mask;
            --count;
            return;
        }
        ++pending.begin;
        --pending.length;
    }
    /// Takes a run of the input when no single character is read ahead.
    bool TakeRun(MinifyRun& run) {
        if (count > 0) {
            return false;
        }
        if (pending.length > 0) {
            run = pending;
            pending.length = 0;
            return true;
        }
        return source.TakeRun(run);
    }

private:
    static constexpr std::size_t initialReach = 64;

    bool Fill(const std::size_t k) {
        if (pending.length == 0 && source.TakeRun(pending) && k < count + pending.length) {
            return true;
        }
        // Characters after the run come one by one, so the ring takes the run over first.
        for (; pending.length > 0; --pending.length, ++pending.begin) {
            Push({*pending.begin, pending.flags});
        }
        while (count <= k) {
            MinifyChar ch;
            if (!source.Next(ch)) {
                return false;
            }
            Push(ch);
        }
        return true;
    }

    void Push(const MinifyChar& ch) {
        if (count == ring.size()) {
            Grow();
        }
        ring[(head + count) & mask] = ch;
        ++count;
    }

    void Grow() {
        std::vector<MinifyChar> larger(ring.size() * 2);
        for (std::size_t k = 0; k < count; ++k) {
            larger[k] = ring[(head + k) & mask];
        }
        ring.swap(larger);
        head = 0;
        mask = ring.size() - 1;
    }

    Source& source;
    std::vector<MinifyChar> ring;
    std::size_t mask = initialReach - 1;
    std::size_t head = 0;
    std::size_t count = 0;
    /// The run read ahead after the ring's characters.
    MinifyRun pending;
};

/// Whether a line splice (a backslash directly before a line break) starts `at` places on.
template <class Text>
bool MinifyIsSpliceAt(Text& text, const std::size_t at) {
    // The backslash first, so that a stage reads no further ahead than it has to.
    return text.Has(at) && text.Peek(at).c == '\\' && text.Has(at + 1) &&
           text.Peek(at + 1).c == '\n';
}

/// Place of the character that stands `at` places on once the splices from there on are joined.
template <class Text>
std::size_t MinifyJoinedAfter(Text& text, std::size_t at) {
    while (MinifyIsSpliceAt(text, at)) {
        at += 2;
    }
    return at;
}

/// Place after the blanks and splices from `at` on.
template <class Text>
std::size_t MinifySkipJoinedBlanks(Text& text, std::size_t at) {
    for (at = MinifyJoinedAfter(text, at);
         text.Has(at) && CharacterClass::IsBlank(text.Peek(at).c);) {
        at = MinifyJoinedAfter(text, at + 1);
    }
    return at;
}

/// Place after the name characters and splices from `at` on; appends the characters to `name`.
template <class Text>
std::size_t MinifySkipJoinedName(Text& text, std::size_t at, std::string& name) {
    for (; text.Has(at) && CharacterClass::IsNameChar(text.Peek(at).c);
         at = MinifyJoinedAfter(text, at + 1)) {
        name.push_back(text.Peek(at).c);
    }
    return at;
}

/// Place after the name from `at` on when, with its splices joined, it is `word`; npos when it
/// is another one. Reads no further than it takes to tell, so that most directives are told apart
/// by their first letter.
template <class Text>
std::size_t MinifySkipJoinedWord(Text& text, std::size_t at, const std::string_view word) {
    for (const char expected : word) {
        if (!text.Has(at) || text.Peek(at).c != expected) {
            return std::string::npos;
        }
        at = MinifyJoinedAfter(text, at + 1);
    }
    return text.Has(at) && CharacterClass::IsNameChar(text.Peek(at).c) ? std::string::npos : at;
}

/// Place right after the macro name of a `#define` whose '#' is the current character, or npos.
template <class Text>
std::size_t MinifyMacroNameEnd(Text& text) {
    // Splices may stand anywhere in `#define NAME`: the compiler joins them first.
    const std::size_t afterWord =
        MinifySkipJoinedWord(text, MinifySkipJoinedBlanks(text, 1), "define");
    if (afterWord == std::string::npos) {
        return std::string::npos;
    }
    const std::size_t nameBegin = MinifySkipJoinedBlanks(text, afterWord);
    if (nameBegin == afterWord) {
        return std::string::npos;
    }
    std::string name;
    const std::size_t nameEnd = MinifySkipJoinedName(text, nameBegin, name);
    return name.empty() ? std::string::npos : nameEnd;
}

/// The text written so far, read as a stage's input is read.
class MinifyWritten {
public:
    explicit MinifyWritten(const std::string_view chars) : text(chars) {}

    std::size_t Size() const { return text.size(); }
    bool Has(const std::size_t k) const { return k < text.size(); }
    MinifyChar Peek(const std::size_t k) const { return {text[k], 0}; }
    char operator[](const std::size_t k) const { return text[k]; }
    MinifyWritten Prefix(const std::size_t length) const {
        return MinifyWritten(text.substr(0, length));
    }

private:
    std::string_view text;
};

/// Position of the character right before `end` once the splices before it are joined; npos when
/// there is none.
std::size_t MinifyJoinedBefore(const MinifyWritten& written, std::size_t end) {
    while (end >= 2 && written[end - 1] == '\n' && written[end - 2] == '\\') {
        end -= 2;
    }
    return end == 0 ? std::string::npos : end - 1;
}

/// The characters that go on some token written before them (see MinifyWouldFuse); no other
/// character fuses with anything.
constexpr std::array<bool, 256> minifyFusingRights = MinifyCharTable("+-*/%&|=<>:.#\n0123456789");

/// Whether the text written so far followed directly by `right` would read as different tokens.
bool MinifyWouldFuse(const MinifyWritten& written, const char right) {
    if (!minifyFusingRights[static_cast<unsigned char>(right)]) {
        return false;
    }
    // The splices in what was written join its characters, as the compiler reads them.
    const std::size_t last = MinifyJoinedBefore(written, written.Size());
    if (last == std::string::npos) {
        return false;
    }
    const char lastChar = written[last];
    // The three-character punctuators whose first two characters are a punctuator of their own.
    const std::size_t beforeLast = MinifyJoinedBefore(written, last);
    if (beforeLast != std::string::npos) {
        const char first = written[beforeLast];
        if ((first == '<' && lastChar == '=' && right == '>') ||
            (first == '-' && lastChar == '>' && right == '*') ||
            (first == '%' && lastChar == ':' && right == '%')) {
            return true;
        }
    }
    const char* followers = "";
    switch (lastChar) {
    case '+':
        followers = "+=";
        break;
    case '-':
        followers = "-=>";
        break;
    case '*':
        followers = "=";
        break;
    case '/':
        followers = "=/*";
        break;
    case '%':
        followers = "=>:";
        break;
    case '^':
        followers = "=";
        break;
    case '&':
        followers = "&=";
        break;
    case '|':
        followers = "|=";
        break;
    case '=':
    case '!':
        followers = "=";
        break;
    case '<':
        followers = "=<:%";
        break;
    case '>':
        followers = "=>";
        break;
    case ':':
        followers = ":>";
        break;
    case '.':
        followers = ".*0123456789";
        break;
    case '#':
        followers = "#";
        break;
    case '\\':
        // A backslash directly before a line break would splice the two lines.
        followers = "\n";
        break;
    default:
        return false;
    }
    for (const char* f = followers; *f != '\0'; ++f) {
        if (*f == right) {
            return true;
        }
    }
    return false;
}

/// Whether the token starting at `start` is a number: a digit, or '.' and a digit.
bool MinifyIsNumberAt(const MinifyWritten& written, const std::size_t start) {
    if (CharacterClass::IsDigit(written[start])) {
        return true;
    }
    const std::size_t next = MinifyJoinedAfter(written, start + 1);
    return written[start] == '.' && next < written.Size() && CharacterClass::IsDigit(written[next]);
}

/// Whether `written` ends in a number (starting at `tokenStart`) that `next` would continue: a
/// '.', a letter, digit or '_', a quote (a digit separator), or a sign after an exponent letter.
bool MinifyNumberWouldContinueWith(const MinifyWritten& written, const std::size_t tokenStart,
                                   const char next) {
    if (tokenStart == std::string::npos || written.Size() == 0) {
        return false;
    }
    if (!MinifyIsNumberAt(written, tokenStart)) {
        return false;
    }
    if (next == '.' || next == '\'' || CharacterClass::IsNameChar(next)) {
        return true;
    }
    const char last = written[MinifyJoinedBefore(written, written.Size())];
    return (next == '+' || next == '-') &&
           (last == 'e' || last == 'E' || last == 'p' || last == 'P');
}

/// The blank-line stage: yields every character of its input but those of the lines it drops. A
/// line starts at the line break in front of it, which goes or stays with it. Copies read on from
/// where the original stands.
template <class Source>
class MinifyBlankLineFilter {
public:
    explicit MinifyBlankLineFilter(const Source& input) : source(input) {
        // The first line has no line break in front of it, and nothing keeps it when blank.
        Source ahead = source;
        MinifyChar after;
        if (!SkipBlanks(ahead, after) || after.c == '\n') {
            source = ahead;
        }
    }

    bool Next(MinifyChar& ch) {
        while (source.Next(ch)) {
            if (ch.c != '\n') {
                previous = ch.c;
                return true;
            }
            // A line inside a raw string is text; a blank line after a backslash is the end of a
            // continued line, and dropping it would pull the next line in.
            const bool mustKeep = MinifyIsInLiteral(ch) || previous == '\\';
            previous = ch.c;
            Source ahead = source;
            MinifyChar after;
            if (mustKeep || (SkipBlanks(ahead, after) && after.c != '\n')) {
                // The literal left open before a dropped break ends at the next break kept, which
                // the lexer then reports as its end.
                if (endsOpenLiteral) {
                    ch.flags = LexedCode::FLAG_ENDS_OPEN_LITERAL;
                    endsOpenLiteral = false;
                }
                return true;
            }
            endsOpenLiteral = endsOpenLiteral || MinifyEndsOpenLiteral(ch);
            source = ahead;
        }
        return false;
    }

    bool TakeRun(MinifyRun& run, const bool directiveMayGoOn, const bool lineBreakMayJoin) {
        // The line break kept after a dropped line that ended a literal left open ends it.
        if (!source.TakeRun(run, directiveMayGoOn, lineBreakMayJoin && !endsOpenLiteral)) {
            return false;
        }
        previous = run.Last();
        return true;
    }
    MinifyRun TakeBlanks(const bool directiveMayGoOn) {
        const MinifyRun run = source.TakeBlanks(directiveMayGoOn, true);
        if (run.length > 0) {
            previous = run.Last();
        }
        return run;
    }

private:
    /// Moves `input` over blanks and tabs; `after` is the character after them, still unread
    /// (false when the input ends first).
    static bool SkipBlanks(Source& input, MinifyChar& after) {
        for (;;) {
            input.SkipBlankChars();
            const Source before = input;
            if (!input.Next(after)) {
                return false;
            }
            if (after.c != ' ' && after.c != '\t') {
                input = before;
                return true;
            }
        }
    }

    Source source;
    char previous = '\0';
    /// A dropped line began with the line break that ended a literal left open.
    bool endsOpenLiteral = false;
};

/// The line-joining stage: yields its input with the line breaks outside directives turned into
/// blanks or, with the backslash before them, dropped, and a line break in front of each
/// directive that does not start a line.
template <class Source>
class MinifyLineJoiner {
public:
    MinifyLineJoiner(const Source& input, bool* const lexesOtherwiseFlag)
        : source(input), lexesOtherwise(lexesOtherwiseFlag) {}

    bool Next(MinifyChar& ch) {
        while (first == end) {
            first = 0;
            end = 0;
            if (!source.Next(ch)) {
                return false;
            }
            // Most characters go through as they are.
            if (ch.c != '\n' && ch.c != '\\' && (previousInDirective || !MinifyIsInDirective(ch))) {
                Record(ch);
                return true;
            }
            Step(ch);
            // A backslash stays queued until the line break after it has said whether it goes.
            MinifyChar lineBreak;
            while (end > 0 && queued[end - 1].c == '\\' && PeekNext(lineBreak) &&
                   lineBreak.c == '\n') {
                source.Next(lineBreak);
                Step(lineBreak);
            }
        }
        ch = queued[first++];
        return true;
    }

    bool TakeRun(MinifyRun& run, const bool lineBreakMayJoin) {
        // A line break stays after a directive line, and goes with the backslash before it.
        const bool mayJoin = lineBreakMayJoin && !previousInDirective && previousInput != '\\';
        if (first != end || !source.TakeRun(run, previousInDirective, mayJoin)) {
            return false;
        }
        Pass(run);
        return true;
    }
    MinifyRun TakeBlanks() {
        if (first != end) {
            return {};
        }
        const MinifyRun run = source.TakeBlanks(previousInDirective);
        if (run.length > 0) {
            Pass(run);
        }
        return run;
    }

private:
    /// Follows a run that goes out unchanged.
    void Pass(const MinifyRun& run) {
        if (run.isJoinedLineBreak) {
            // The blanks and tabs after the line break go out too; only whether they are blanks
            // or tabs is not followed, which tells nothing here.
            hasSeenLineBreak = true;
            written += 1 + run.indent;
            beforeLast = run.indent > 0 ? ' ' : last;
            last = ' ';
            previousInDirective = false;
            previousInput = ' ';
            return;
        }
        // Every quote outside a character literal is part of a literal.
        const bool mayHoldQuote = (run.flags & LexedCode::FLAG_LITERAL) != 0;
        if (mayHoldQuote && std::memchr(run.begin, '"', run.length) != nullptr) {
            // Only the last quote counts.
            const char* lastQuoteAt = run.begin + run.length - 1;
            while (*lastQuoteAt != '"') {
                --lastQuoteAt;
            }
            hasWrittenQuote = true;
            lastQuote = written + static_cast<std::size_t>(lastQuoteAt - run.begin);
        }
        written += run.length;
        beforeLast = run.length >= 2 ? run.begin[run.length - 2] : last;
        last = run.Last();
        previousInDirective = (run.flags & LexedCode::FLAG_DIRECTIVE) != 0;
        previousInput = last;
    }

    bool PeekNext(MinifyChar& ch) const {
        Source ahead = source;
        return ahead.Next(ch);
    }

    void Step(const MinifyChar& ch) {
        hasSeenLineBreak = hasSeenLineBreak || ch.c == '\n';
        if (MinifyIsInDirective(ch) && !previousInDirective && (written == 0 || last != '\n') &&
            hasSeenLineBreak) {
            Write({'\n', 0});
        }
        // A literal left open ends at its line break; joining would carry the next line into it.
        if (ch.c != '\n' || previousInDirective || MinifyIsInLiteral(ch) ||
            MinifyEndsOpenLiteral(ch)) {
            Write(ch);
        } else if (previousInput == '\\') {
            // A splice joins the two lines as the compiler does: the backslash goes as well.
            // Not when a backslash before it would meet the empty next line's break and splice
            // anew; that one stays as written.
            MinifyChar next;
            const bool wouldSpliceAgain =
                PeekNext(next) && next.c == '\n' && written >= 2 && beforeLast == '\\';
            if (wouldSpliceAgain) {
                Write(ch);
            } else {
                JoinSplice();
            }
        } else {
            // The blank keeps the tokens on both sides apart; later stages drop it where it
            // separates nothing.
            Write({' ', ch.flags});
        }
        previousInDirective = MinifyIsInDirective(ch);
        previousInput = ch.c;
    }

    /// Drops the backslash written last, with the line break after it.
    void JoinSplice() {
        --end;
        --written;
        last = beforeLast;
        // The lexer reads neither a raw string's delimiter nor a comment's opening through a
        // splice, so the joined text may lex otherwise than its parts did.
        const bool mayJoinDelimiter = MinifyIsInLiteral(queued[end]) ||
                                      (hasWrittenQuote && written - lastQuote <= maxDelimiterReach);
        if (mayJoinDelimiter || (written > 0 && last == '/')) {
            *lexesOtherwise = true;
        }
    }

    void Write(const MinifyChar& ch) {
        queued[end++] = ch;
        Track(ch.c);
    }

    /// Follows the character that goes out from the input unchanged.
    void Record(const MinifyChar& ch) {
        Track(ch.c);
        previousInDirective = MinifyIsInDirective(ch);
        previousInput = ch.c;
    }

    /// Follows what was written last.
    void Track(const char c) {
        if (c == '"') {
            hasWrittenQuote = true;
            lastQuote = written;
        }
        ++written;
        beforeLast = last;
        last = c;
    }

private:
    Source source;
    /// Set when a joined splice may have left text that the lexer reads otherwise than the
    /// characters reported so far: the stages after this one would see other reports.
    bool* lexesOtherwise;
    /// What one step writes: a line break, the character, and the backslash before it.
    std::array<MinifyChar, 4> queued{};
    std::size_t first = 0;
    std::size_t end = 0;
    bool previousInDirective = false;
    bool hasSeenLineBreak = false;
    char previousInput = '\0';
    /// A raw string's delimiter is at most 16 characters between its quote and its '('.
    static constexpr std::size_t maxDelimiterReach = 17;
    bool hasWrittenQuote = false;
    /// Where the last quote was written.
    std::size_t lastQuote = 0;
    /// How many characters were written, and the last two of them.
    std::size_t written = 0;
    char last = '\0';
    char beforeLast = '\0';
};

/// The tab stage: yields its input with every tab outside literals turned into a blank.
template <class Source>
class MinifyTabConverter {
public:
    explicit MinifyTabConverter(Source& input) : source(input) {}

    bool Next(MinifyChar& ch) {
        if (!source.Next(ch)) {
            return false;
        }
        if (ch.c == '\t' && !MinifyIsInLiteral(ch)) {
            ch.c = ' ';
        }
        return true;
    }
    bool TakeRun(MinifyRun& run, const bool lineBreakMayJoin) {
        return source.TakeRun(run, lineBreakMayJoin);
    }
    /// Takes blanks and tabs outside literals, which all are blanks once this stage is done.
    MinifyRun TakeBlanks() { return source.TakeBlanks(); }

private:
    Source& source;
};

/// The packed-space stage: yields its input without the blanks outside literals that follow a
/// blank or start the text.
template <class Source>
class MinifyBlankPacker {
public:
    explicit MinifyBlankPacker(Source& input) : source(input) {}

    bool Next(MinifyChar& ch) {
        while (source.Next(ch)) {
            const bool isBlank = ch.c == ' ';
            const bool drop = isBlank && !MinifyIsInLiteral(ch) && previousIsBlank;
            previousIsBlank = isBlank;
            if (isBlank && !MinifyIsInLiteral(ch)) {
                // The blanks after this one go, all at once.
                source.TakeBlanks();
            }
            if (!drop) {
                return true;
            }
        }
        return false;
    }
    bool TakeRun(MinifyRun& run) {
        // A joined line break's blank stays only after something else than a blank.
        if (!source.TakeRun(run, !previousIsBlank)) {
            return false;
        }
        previousIsBlank = run.Last() == ' ';
        return true;
    }

private:
    Source& source;
    bool previousIsBlank = true;
};

/// A text written a piece at a time, mostly short ones: into room made ahead a stretch at a time,
/// so that a piece costs little more than its copy, and no room is touched long before it is
/// written.
class MinifyOutput {
public:
    explicit MinifyOutput(const std::size_t capacity) { text.reserve(capacity); }

    std::size_t size() const { return length; }
    char operator[](const std::size_t i) const { return text[i]; }
    std::string_view View() const { return std::string_view(text.data(), length); }

    void push_back(const char c) {
        MakeRoom(1);
        text[length++] = c;
    }
    void Append(const char* const chars, const std::size_t count) {
        MakeRoom(count);
        std::memcpy(&text[length], chars, count);
        length += count;
    }
    /// The text written; the output is empty afterwards.
    std::string Take() {
        text.resize(length);
        length = 0;
        return std::move(text);
    }

private:
    static constexpr std::size_t stretch = std::size_t{64} * 1024;

    void MakeRoom(const std::size_t count) {
        if (length + count > text.size()) {
            text.resize(length + count + stretch);
        }
    }

    std::string text;
    std::size_t length = 0;
};

/// The unnecessary-space stage, collecting what it keeps of its input.
template <class Source>
class MinifySpaceRemover {
public:
    MinifySpaceRemover(Source& input, const std::size_t capacity) : in(input), out(capacity) {}

    /// What the stage keeps of its whole input.
    std::string Run() {
        std::size_t i = 0;
        MinifyRun run;
        for (;;) {
            if (in.TakeRun(run)) {
                StepOver(run, i);
                i += run.length;
                continue;
            }
            if (!in.Has(0)) {
                return out.Take();
            }
            const MinifyChar ch = in.Peek(0);
            Step(ch, i);
            previousInput = ch.c;
            in.Drop();
            ++i;
        }
    }

private:
    void Step(const MinifyChar& ch, const std::size_t i) {
        const char c = ch.c;
        if (c == '#' && MinifyIsInDirective(ch) && !previousInDirective) {
            const std::size_t nameEnd = MinifyMacroNameEnd(in);
            macroNameEnd = nameEnd == std::string::npos ? nameEnd : i + nameEnd;
        }
        previousInDirective = MinifyIsInDirective(ch);
        const bool isBlank = c == ' ' && !MinifyIsInLiteral(ch);
        // A splice left on a directive line joins its two lines, so the characters on both sides
        // of it are neighbours: it changes neither what was written last nor the token written.
        const bool isSplice =
            (c == '\\' && MinifyIsSpliceAt(in, 0)) || (c == '\n' && previousInput == '\\');
        isAfterMacroName = (isBlank || isSplice) && (i == macroNameEnd || isAfterMacroName);
        if (isSplice) {
            out.push_back(c);
            return;
        }
        const bool previous = previousBreaking;
        previousBreaking = Minify::IsCharSymbolBreaking(c);
        if (isBlank && IsDroppableBlank(previous)) {
            return;
        }
        out.push_back(c);
        TrackToken(c, MinifyIsInLiteral(ch), out.size());
    }

    /// Writes a run, which holds no splice or directive start to look at, with its blanks
    /// outside literals that separate nothing left out; `i` is where it starts in the input.
    void StepOver(const MinifyRun& run, const std::size_t i) {
        const bool isInLiteral = (run.flags & LexedCode::FLAG_LITERAL) != 0;
        std::size_t from = 0;
        for (;;) {
            // Outside literals a character stands on either side of a blank, the run's own or a
            // quote.
            const char* const blank = isInLiteral ? nullptr
                                                  : static_cast<const char*>(std::memchr(
                                                        run.begin + from, ' ', run.length - from));
            if (blank == nullptr) {
                WriteTracked(run.begin + from, run.length - from, isInLiteral);
                break;
            }
            const std::size_t to = static_cast<std::size_t>(blank - run.begin);
            WriteTracked(run.begin + from, to - from, isInLiteral);
            // A blank or splice before the run may have followed the macro name already.
            isAfterMacroName = i + to == macroNameEnd || (to == 0 && isAfterMacroName);
            const char next = to + 1 < run.length ? run.begin[to + 1] : run.after;
            const bool previous =
                to == 0 ? previousBreaking : Minify::IsCharSymbolBreaking(run.begin[to - 1]);
            const bool droppable = previous || Minify::IsCharSymbolBreaking(next);
            if (!droppable || MustKeepBlankBefore(next)) {
                out.push_back(' ');
                tokenStart = std::string::npos;
            }
            from = to + 1;
        }
        previousInDirective = (run.flags & LexedCode::FLAG_DIRECTIVE) != 0;
        isAfterMacroName = false;
        previousBreaking = Minify::IsCharSymbolBreaking(run.Last());
        previousInput = run.Last();
    }

    /// Writes `length` characters from `chars`, none of them a blank outside literals.
    void WriteTracked(const char* const chars, const std::size_t length, const bool isInLiteral) {
        const std::size_t start = out.size();
        out.Append(chars, length);
        // Any character but a name character, '.', a quote or a sign ends the token written, so
        // only the characters after the last such one tell where the token written last begins.
        std::size_t from = out.size();
        while (from > start && MinifyTokenPartOf(out[from - 1]) != MinifyTokenPart::NEVER) {
            --from;
        }
        if (from > start) {
            tokenStart = std::string::npos;
        }
        for (std::size_t p = from; p < out.size(); ++p) {
            const char c = out[p];
            if (MinifyTokenPartOf(c) == MinifyTokenPart::SOMETIMES) {
                TrackToken(c, isInLiteral, p + 1);
            } else if (tokenStart == std::string::npos) {
                tokenStart = p;
            }
        }
    }

    /// Whether the current blank separates nothing that needs it; `previous` tells whether the
    /// character before it breaks symbols.
    bool IsDroppableBlank(const bool previous) {
        const bool droppable = previous || !in.Has(1) || Minify::IsCharSymbolBreaking(in.Peek(1).c);
        if (!droppable) {
            return false;
        }
        // The character the blank stands before once the splices after it have joined lines.
        const std::size_t nextAt = MinifyJoinedAfter(in, 1);
        return !MustKeepBlankBefore(in.Has(nextAt) ? in.Peek(nextAt).c : '\0');
    }

    /// Whether a blank between what was written and `next` ('\0' at the end) keeps two tokens
    /// apart that would otherwise fuse, or a macro name from its body's '('.
    bool MustKeepBlankBefore(const char next) const {
        const MinifyWritten written(out.View());
        return next != '\0' && (MinifyWouldFuse(written, next) ||
                                MinifyNumberWouldContinueWith(written, tokenStart, next) ||
                                (isAfterMacroName && next == '('));
    }

    /// Follows the identifier or number that `c`, written as the last of the first `length`
    /// characters of `out`, belongs to.
    void TrackToken(const char c, const bool isInLiteral, const std::size_t length) {
        const MinifyWritten written = MinifyWritten(out.View()).Prefix(length);
        const bool isExponentSign =
            (c == '+' || c == '-') &&
            MinifyNumberWouldContinueWith(written.Prefix(length - 1), tokenStart, c);
        const bool continuesToken = CharacterClass::IsNameChar(c) || c == '.' ||
                                    (c == '\'' && !isInLiteral) || isExponentSign;
        // Only a number takes a '.' in; after a name it may begin one, as in `a.5`.
        if (!continuesToken) {
            tokenStart = std::string::npos;
        } else if (tokenStart == std::string::npos ||
                   (c == '.' && !MinifyIsNumberAt(written, tokenStart))) {
            tokenStart = length - 1;
        }
    }

    MinifyLookahead<Source> in;
    MinifyOutput out;
    bool previousBreaking = true;
    bool previousInDirective = false;
    char previousInput = '\0';
    std::size_t macroNameEnd = std::string::npos;
    bool isAfterMacroName = false;
    /// Start in `out` of the identifier or number written last, npos after any other character.
    std::size_t tokenStart = std::string::npos;
};

/// The characters `stage` yields, as a text.
template <class Stage>
std::string MinifyCollect(Stage stage, const std::size_t capacity) {
    std::string out;
    out.reserve(capacity);
    MinifyChar ch;
    while (stage.Next(ch)) {
        out.push_back(ch.c);
    }
    return out;
}

/// `code` with every carriage return that no line feed follows turned into a line feed, from
/// the first one at `at` on.
std::string MinifyWithLoneReturnsAsLineFeeds(const std::string& code, std::size_t at) {
    std::string lineEnded = code;
    for (; at != std::string::npos; at = lineEnded.find('\r', at + 1)) {
        if (at + 1 >= lineEnded.size() || lineEnded[at + 1] != '\n') {
            lineEnded[at] = '\n';
        }
    }
    return lineEnded;
}

/// What the first stage keeps of a lexed text whose lone carriage returns are line feeds already.
std::string MinifyKeptByFirstStage(const LexedCode& lexed) {
    // Only the characters count here, not what the lexer would report for them.
    bool lexesOtherwise = false;
    MinifyLexedReader reader(lexed, true, &lexesOtherwise);
    return MinifyCollect(reader, lexed.strippedOfComments.size());
}

/// The lexed text whose reading as the first stage's result (see MinifyLexedReader) the later
/// stages take as their input.
LexedCode MinifyLexForLaterStages(const std::string& code) {
    const std::size_t firstReturn = code.find('\r');
    if (firstReturn == std::string::npos) {
        return CodeLexer::Lex(code);
    }
    return CodeLexer::Lex(MinifyWithLoneReturnsAsLineFeeds(code, firstReturn));
}

} // namespace

bool Minify::IsCharSymbolBreaking(const char c) {
    return minifySymbolBreakingChars[static_cast<unsigned char>(c)];
}

std::string Minify::ParseString(std::string code, Status& status) {
    MinifyLog(status, "Stripping carriage returns...");
    const LexedCode lexed = MinifyLexForLaterStages(code);
    // The lexed form holds all that the later stages read.
    std::string().swap(code);
    MinifyLog(status, "Stripping blank lines...");
    MinifyLog(status, "Stripping linebreaks...");
    MinifyLog(status, "Converting tabs to spaces...");
    MinifyLog(status, "Stripping packed spaces...");
    MinifyLog(status, "Stripping unnecessary spaces...");
    bool lexesOtherwise = false;
    const MinifyLexedReader reader(lexed, true, &lexesOtherwise);
    using BlankLines = MinifyBlankLineFilter<MinifyLexedReader>;
    MinifyLineJoiner<BlankLines> lineBreaks(BlankLines(reader), &lexesOtherwise);
    MinifyTabConverter<decltype(lineBreaks)> tabs(lineBreaks);
    MinifyBlankPacker<decltype(tabs)> packedSpaces(tabs);
    std::string out =
        MinifySpaceRemover<decltype(packedSpaces)>(packedSpaces, lexed.strippedOfComments.size())
            .Run();
    if (!lexesOtherwise) {
        return out;
    }
    // Rare: a later stage reads its input otherwise than the lexed form tells, so each stage
    // lexes its input anew.
    std::string().swap(out);
    const std::string blankLinesStripped = StripBlankLines(MinifyKeptByFirstStage(lexed));
    return RemoveUnnecessarySpaces(
        RemovePackedSpaces(TabsToSpaces(StripLinebreaks(blankLinesStripped))));
}

void Minify::ParseFile(const std::shared_ptr<File>& file, Status& status) {
    status.Info("[Module: Minifier] Minifying file: " + file->path.ToString('/'));
    file->content = ParseString(std::move(file->content), status);
    file->ContentRewritten();
}

void Minify::ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status) {
    for (const std::shared_ptr<File>& file : files) {
        ParseFile(file, status);
    }
}

std::string Minify::StripCarriageReturn(const std::string& code) {
    // A carriage return that no line feed follows ends a line wherever it stands, as compilers
    // read it (and as project files are stored): it ends a splice, a literal left open or a line
    // comment. The lexer takes only a line feed for a line end, so it reads line feeds.
    const std::size_t firstReturn = code.find('\r');
    if (firstReturn == std::string::npos) {
        return MinifyKeptByFirstStage(CodeLexer::Lex(code));
    }
    return MinifyKeptByFirstStage(
        CodeLexer::Lex(MinifyWithLoneReturnsAsLineFeeds(code, firstReturn)));
}

std::string Minify::StripBlankLines(const std::string& code) {
    const LexedCode lexed = CodeLexer::Lex(code);
    MinifyBlankLineFilter<MinifyLexedReader> stage{MinifyLexedReader(lexed, false)};
    return MinifyCollect(stage, lexed.strippedOfComments.size());
}

std::string Minify::StripLinebreaks(const std::string& code) {
    const LexedCode lexed = CodeLexer::Lex(code);
    bool lexesOtherwise = false;
    MinifyLineJoiner<MinifyLexedReader> stage(MinifyLexedReader(lexed, false), &lexesOtherwise);
    return MinifyCollect(stage, lexed.strippedOfComments.size());
}

std::string Minify::TabsToSpaces(const std::string& code) {
    const LexedCode lexed = CodeLexer::Lex(code);
    MinifyLexedReader reader(lexed, false);
    MinifyTabConverter<MinifyLexedReader> stage(reader);
    return MinifyCollect(stage, lexed.strippedOfComments.size());
}

std::string Minify::RemovePackedSpaces(const std::string& code) {
    const LexedCode lexed = CodeLexer::Lex(code);
    MinifyLexedReader reader(lexed, false);
    MinifyBlankPacker<MinifyLexedReader> stage(reader);
    return MinifyCollect(stage, lexed.strippedOfComments.size());
}

std::string Minify::RemoveUnnecessarySpaces(const std::string& code) {
    const LexedCode lexed = CodeLexer::Lex(code);
    MinifyLexedReader reader(lexed, false);
    return MinifySpaceRemover<MinifyLexedReader>(reader, lexed.strippedOfComments.size()).Run();
}
