#include "CodeLexer.h"

#include "CharacterClass.h"
#include "LineCount.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint8_t CODE_LEXER_TOKEN = 1;   // part of a name or number run
constexpr std::uint8_t CODE_LEXER_BLANK = 2;   // keeps a line at its start
constexpr std::uint8_t CODE_LEXER_SPECIAL = 4; // may change the state in code

constexpr std::array<std::uint8_t, 256> CodeLexerBuildCharClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const char asChar = static_cast<char>(c);
        // A '.' goes into the run too: it continues a number and may begin one.
        if (CharacterClass::IsNameChar(asChar) || asChar == '.') {
            classes[static_cast<std::size_t>(c)] = CODE_LEXER_TOKEN;
        } else if (CharacterClass::IsBlank(asChar)) {
            classes[static_cast<std::size_t>(c)] = CODE_LEXER_BLANK;
        } else if (asChar == '\n' || asChar == '/' || asChar == '#' || asChar == '\\' ||
                   asChar == '"' || asChar == '\'') {
            classes[static_cast<std::size_t>(c)] = CODE_LEXER_SPECIAL;
        }
    }
    return classes;
}

/// Classes of the characters in code outside literals and comments.
constexpr std::array<std::uint8_t, 256> codeLexerCharClasses = CodeLexerBuildCharClasses();

bool CodeLexerHasClass(const char c, const std::uint8_t charClass) {
    return (codeLexerCharClasses[static_cast<unsigned char>(c)] & charClass) != 0;
}

/// What a line of nothing else counts as blank.
bool CodeLexerIsLineSpace(const char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The first position in text[begin, end) that holds one of `Chars`, or `end`. Sixteen
/// characters at a time where the processor compares that many at once: the bulk of a text holds
/// none of the characters a lexer mode stops at.
template <char... Chars>
std::size_t CodeLexerFindAny(const std::string_view text, std::size_t begin,
                             const std::size_t end) {
#if defined(__SSE2__)
    // A block may reach past `end` while it stays inside the text, so that a short stretch takes
    // one comparison too; what it finds there does not count.
    for (; begin < end && begin + 16 <= text.size(); begin += 16) {
        const __m128i block =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + begin));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Chars)))), ...);
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0) {
            const std::size_t hit =
                begin + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
            return std::min(hit, end);
        }
    }
    begin = std::min(begin, end);
#endif
    for (; begin < end; ++begin) {
        const char c = text[begin];
        if (((c == Chars) || ...)) {
            return begin;
        }
    }
    return end;
}

/// The characters that may change the lexer's state in code outside literals and comments: those
/// of class CODE_LEXER_SPECIAL.
std::size_t CodeLexerFindSpecial(const std::string_view text, const std::size_t begin) {
    return CodeLexerFindAny<'\n', '/', '#', '\\', '"', '\''>(text, begin, text.size());
}

/// Counts the braces of a stretch into `bracesOpen`, given as bit masks in text order: a '{'
/// opens one, a '}' closes the innermost one open, if any. Where no '}' stands, the order does not
/// matter.
void CodeLexerCountBraces(unsigned opens, unsigned closes, std::size_t& bracesOpen) {
    if (closes == 0) {
        bracesOpen += static_cast<std::size_t>(__builtin_popcount(opens));
        return;
    }
    for (unsigned braces = opens | closes; braces != 0; braces &= braces - 1) {
        const unsigned lowest = braces & (~braces + 1);
        if ((opens & lowest) != 0) {
            ++bracesOpen;
        } else if (bracesOpen > 0) {
            --bracesOpen;
        }
    }
}

/// `CodeLexerFindSpecial`, counting the braces before the character found into `bracesOpen` in
/// the same pass: in code outside directives, the bulk of a text is read only here.
std::size_t CodeLexerSkimCounting(const std::string_view text, std::size_t begin,
                                  std::size_t& bracesOpen) {
#if defined(__SSE2__)
    for (; begin + 16 <= text.size(); begin += 16) {
        const __m128i block =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + begin));
        __m128i hits = _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'));
        for (const char special : {'/', '#', '\\', '"', '\''}) {
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(special)));
        }
        const auto special = static_cast<unsigned>(_mm_movemask_epi8(hits));
        // Only the braces before the first special character count.
        const unsigned before = special == 0 ? 0xFFFFU : (special & (~special + 1)) - 1;
        const auto opens =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('{'))));
        const auto closes =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('}'))));
        if (((opens | closes) & before) != 0) {
            CodeLexerCountBraces(opens & before, closes & before, bracesOpen);
        }
        if (special != 0) {
            return begin + static_cast<std::size_t>(__builtin_ctz(special));
        }
    }
#endif
    for (; begin < text.size(); ++begin) {
        const char c = text[begin];
        if (CodeLexerHasClass(c, CODE_LEXER_SPECIAL)) {
            return begin;
        }
        CodeLexerCountBraces(c == '{' ? 1U : 0U, c == '}' ? 1U : 0U, bracesOpen);
    }
    return text.size();
}

/// Whether text[start, end), with its line splices joined as the compiler joins them, is the
/// prefix of a raw string.
bool CodeLexerIsRawStringPrefix(const std::string_view text, const std::size_t start,
                                const std::size_t end) {
    std::string prefix;
    for (std::size_t at = start; at < end; ++at) {
        if (text[at] == '\\' && at + 1 < end && text[at + 1] == '\n') {
            ++at;
            continue;
        }
        if (prefix.size() == 3) {
            return false;
        }
        prefix.push_back(text[at]);
    }
    return prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
}

/// Length of the delimiter of a raw string whose quote is at `quote`, or npos when no valid
/// opening (at most 16 delimiter characters, then '(') follows the quote.
std::size_t CodeLexerRawDelimiterLength(const std::string_view text, const std::size_t quote) {
    constexpr std::size_t maxDelimiter = 16;
    for (std::size_t length = 0; length <= maxDelimiter; ++length) {
        const std::size_t at = quote + 1 + length;
        if (at >= text.size()) {
            return LexedCode::npos;
        }
        const char c = text[at];
        if (c == '(') {
            return length;
        }
        if (c == ' ' || c == ')' || c == '\\' || c == '\t' || c == '\n') {
            return LexedCode::npos;
        }
    }
    return LexedCode::npos;
}

} // namespace

LexedCode CodeLexer::Lex(const std::string_view raw) {
    CodeLexer lexer(raw, nullptr, nullptr);
    lexer.Run();
    lexer.out.strippedOfComments.resize(lexer.written);
    lexer.out.charFlags.resize(lexer.written);
    lexer.out.numLines = lexer.line - 1;
    if (!raw.empty() && raw.back() != '\n') {
        ++lexer.out.numLines;
    }
    return std::move(lexer.out);
}

DirectiveLines CodeLexer::LexDirectives(const std::string_view raw, LineCount* const lines) {
    DirectiveLines found;
    LexDirectives(raw, found, lines);
    return found;
}

void CodeLexer::LexDirectives(const std::string_view raw, DirectiveLines& into,
                              LineCount* const lines) {
    into.Clear();
    CodeLexer lexer(raw, &into, lines);
    lexer.Run();
    into.codeAfterLast = lexer.sawCodeOutside;
}

StrippedCode CodeLexer::LexStripped(const std::string_view raw) {
    StrippedCode stripped;
    CodeLexer lexer(raw, &stripped.directiveLines, nullptr, &stripped);
    lexer.Run();
    stripped.directiveLines.codeAfterLast = lexer.sawCodeOutside;
    const bool endsUnterminated = !stripped.text.empty() && stripped.text.back() != '\n';
    stripped.lines = lexer.line - 1 + (endsUnterminated ? 1 : 0);
    return stripped;
}

void CodeLexer::Run() {
    while (at < raw.size()) {
        switch (mode) {
        case Mode::CODE:
            LexCode();
            break;
        case Mode::STRING:
        case Mode::CHAR:
            LexQuoted();
            break;
        case Mode::LINE_COMMENT:
            LexLineComment();
            break;
        case Mode::BLOCK_COMMENT:
            LexBlockComment();
            break;
        }
    }
    if (isInPreprocessor) {
        CloseDirective();
    }
}

CodeLexer::CodeLexer(const std::string_view text, DirectiveLines* const lines,
                     LineCount* const count, StrippedCode* const stripped)
    : raw(text), directiveLines(lines), lineCount(count), strippedCode(stripped),
      onlyDirectiveLines(lines != nullptr && count == nullptr && stripped == nullptr) {
    // Each raw character yields at most one stripped character, except a line break inside a
    // comment, which yields the break and the comment's blank on the next line: rarely more than
    // one line in sixteen. Reserved, not filled, the room costs no memory that is not written.
    const std::size_t room = raw.size() + raw.size() / 16 + 16;
    if (strippedCode != nullptr) {
        strippedCode->text.reserve(room);
    }
    if (directiveLines != nullptr) {
        return;
    }
    out.strippedOfComments.reserve(room);
    out.charFlags.reserve(room);
}

void CodeLexer::LexCode() {
    // A run of plain characters is looked for only where one starts: about every other stop of
    // the lexer in code is at a character that may change its state.
    const char c = raw[at];
    if (!CodeLexerHasClass(c, CODE_LEXER_SPECIAL)) {
        LexPlainRun();
        return;
    }
    if (c == '\n') {
        LexLineBreak();
        return;
    }
    if (c == '/' && at + 1 < raw.size() && (raw[at + 1] == '/' || raw[at + 1] == '*')) {
        LexCommentOpener();
        return;
    }
    if (isAtLineStart && c == '#') {
        LexDirectiveHash();
        return;
    }
    // A splice joins its lines, so a line that starts with one still starts after it.
    if (!IsSpliceAt(at)) {
        isAtLineStart = false;
    }
    if (c == '\\' && !isEscaped) {
        LexBackslash();
        return;
    }
    isEscaped = false;
    if (c == '"') {
        LexDoubleQuote();
        return;
    }
    if (c == '\'') {
        LexSingleQuote();
        return;
    }
    // A '/' that opens no comment, a '#' inside a line or an escaped backslash.
    tokenStart = LexedCode::npos;
    Emit(c, at++, DirectiveFlag());
}

void CodeLexer::LexPlainRun() {
    const std::size_t begin = at;
    // Outside directives, where directive lines are kept, the braces of blocks are counted: the
    // only characters of a plain run that tell anything there.
    const bool outsideKeptDirectives = directiveLines != nullptr && !isInPreprocessor;
    const std::size_t end = outsideKeptDirectives ? CodeLexerSkimCounting(raw, begin, bracesOpen)
                                                  : CodeLexerFindSpecial(raw, begin);
    if (isAtLineStart) {
        std::size_t blank = begin;
        while (blank < end && CodeLexerHasClass(raw[blank], CODE_LEXER_BLANK)) {
            ++blank;
        }
        isAtLineStart = blank == end;
    }
    // The line break that ends a line ends every run too.
    const bool endsLine = end < raw.size() && raw[end] == '\n';
    tokenStart = endsLine ? LexedCode::npos : TokenStartAtEndOf(begin, end);
    isEscaped = false;
    if (onlyDirectiveLines && outsideKeptDirectives) {
        // Counted off: nothing of the run is kept.
        written += end - begin;
        NoteCodeOutsideDirectives(begin, end, 0);
    } else {
        EmitCopy(begin, end, DirectiveFlag());
    }
    at = end;
    // No backslash stands right before it (that would have ended the run), so it ends the line:
    // taken here, the most common line end costs no second turn of the lexer.
    if (endsLine) {
        EndLine(at++);
    }
}

std::size_t CodeLexer::TokenStartAtEndOf(const std::size_t begin, const std::size_t end) const {
    // A character that is neither part of a name or number nor a sign ends every run, so the run
    // at the end begins after the last such character; only the characters from there on tell.
    std::size_t from = end;
    while (from > begin && (CodeLexerHasClass(raw[from - 1], CODE_LEXER_TOKEN) ||
                            raw[from - 1] == '+' || raw[from - 1] == '-')) {
        --from;
    }
    std::size_t token = from == begin ? tokenStart : LexedCode::npos;
    for (std::size_t position = from; position < end; ++position) {
        const char c = raw[position];
        if (!CodeLexerHasClass(c, CODE_LEXER_TOKEN)) {
            // A sign after a number's exponent letter goes on with the number: `1e+5`.
            const char before = JoinedCharBefore(position);
            const bool isExponentSign =
                (before == 'e' || before == 'E' || before == 'p' || before == 'P') &&
                IsNumberRunFrom(token);
            if (!isExponentSign) {
                token = LexedCode::npos;
            }
        } else if (token == LexedCode::npos || (c == '.' && !IsNumberRunFrom(token))) {
            // Only a number takes a '.' in; after anything else it may begin one, as in `a.5`.
            token = position;
        }
    }
    return token;
}

void CodeLexer::LexLineBreak() {
    // Outside literals a backslash escapes nothing: any one right before the line break splices
    // the lines.
    if (!isEscaped && (at == 0 || raw[at - 1] != '\\')) {
        EndLine(at++);
        return;
    }
    // The splice joins its lines, so a name or number goes on after it.
    isEscaped = false;
    lastBreakInsideComment = false;
    lastBreakContinuesDirective = false;
    Emit('\n', at++, DirectiveFlag());
}

void CodeLexer::LexCommentOpener() {
    mode = raw[at + 1] == '/' ? Mode::LINE_COMMENT : Mode::BLOCK_COMMENT;
    commentContinuesDirective = isInPreprocessor || directiveResumed;
    commentStart = at;
    isEscaped = false;
    tokenStart = LexedCode::npos;
    NoteCommentLine(LexedCode::npos);
    Emit(' ', at, DirectiveFlag());
    // The opening's second character is read again as part of the comment, so that "/*/" is a
    // whole comment.
    ++at;
}

void CodeLexer::LexDirectiveHash() {
    // "##" at a line start is one directive.
    if (!isInPreprocessor) {
        OpenDirective();
    }
    isInPreprocessor = true;
    isEscaped = false;
    Emit('#', at++, LexedCode::FLAG_DIRECTIVE);
}

void CodeLexer::LexBackslash() {
    isEscaped = true;
    if (!IsSpliceAt(at)) {
        tokenStart = LexedCode::npos;
    }
    Emit('\\', at++, DirectiveFlag());
}

void CodeLexer::LexDoubleQuote() {
    // A run that a '.' begins holds the prefix after the dot: `x.R"(a)"`.
    const std::size_t prefixStart =
        tokenStart != LexedCode::npos && raw[tokenStart] == '.' ? tokenStart + 1 : tokenStart;
    const std::size_t delimiter =
        tokenStart == LexedCode::npos || !CodeLexerIsRawStringPrefix(raw, prefixStart, at)
            ? LexedCode::npos
            : CodeLexerRawDelimiterLength(raw, at);
    tokenStart = LexedCode::npos;
    if (delimiter == LexedCode::npos) {
        mode = Mode::STRING;
        Emit('"', at++, LexedCode::FLAG_LITERAL | DirectiveFlag());
        return;
    }
    LexRawString(delimiter);
}

void CodeLexer::LexRawString(const std::size_t delimiterLength) {
    // A raw string is one literal up to ')' + delimiter + '"', line breaks included; an
    // unterminated one runs to the end of the text.
    std::string closing = ")";
    closing.append(raw.substr(at + 1, delimiterLength));
    closing += '"';
    const std::size_t close = raw.find(closing, at + 2 + delimiterLength);
    const std::size_t end = close == LexedCode::npos ? raw.size() : close + closing.size();
    if (close == LexedCode::npos && strippedCode != nullptr) {
        strippedCode->endsInRawString = true;
    }
    // The only line breaks that no single emitted character carries.
    line +=
        static_cast<std::size_t>(std::count(raw.begin() + static_cast<std::ptrdiff_t>(at),
                                            raw.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    EmitCopy(at, end, LexedCode::FLAG_LITERAL | DirectiveFlag());
    at = end;
}

void CodeLexer::LexSingleQuote() {
    // A quote right after a number and before a digit or name character is a digit separator and
    // part of the number; before anything else it opens a literal. A splice after the quote is
    // joined first, as the compiler does.
    if (IsNumberRunFrom(tokenStart) && CharacterClass::IsNameChar(JoinedCharAt(at + 1))) {
        Emit('\'', at++, DirectiveFlag());
        return;
    }
    tokenStart = LexedCode::npos;
    mode = Mode::CHAR;
    Emit('\'', at++, LexedCode::FLAG_LITERAL | DirectiveFlag());
}

void CodeLexer::LexLineComment() {
    // Only the line break matters inside a line comment.
    const std::size_t lineBreak = raw.find('\n', at);
    if (lineBreak == LexedCode::npos) {
        at = raw.size();
        return;
    }
    at = lineBreak + 1;
    const bool continued = raw[lineBreak - 1] == '\\';
    const bool endedDirective = EndLine(lineBreak);
    // A comment line ending in a backslash continues on the next line, which then holds one blank
    // for the comment.
    if (continued) {
        mode = Mode::LINE_COMMENT;
        CarryCommentOver(endedDirective);
    }
}

void CodeLexer::LexBlockComment() {
    // Only a '*' or a line break matters inside a block comment.
    const std::size_t i = CodeLexerFindAny<'*', '\n'>(raw, at, raw.size());
    if (i == raw.size()) {
        at = i;
        return;
    }
    at = i + 1;
    if (raw[i] == '*') {
        if (at < raw.size() && raw[at] == '/') {
            mode = Mode::CODE;
            ++at;
        }
        return;
    }
    const bool endedDirective = EndLine(i);
    mode = Mode::BLOCK_COMMENT;
    if (commentContinuesDirective) {
        MarkLastChar(LexedCode::FLAG_BREAK_IN_DIRECTIVE_COMMENT);
        lastBreakContinuesDirective = true;
        directiveResumed = true;
    }
    CarryCommentOver(endedDirective);
}

void CodeLexer::LexQuoted() {
    const char closingQuote = mode == Mode::STRING ? '"' : '\'';
    const std::uint8_t directive = DirectiveFlag();
    while (at < raw.size()) {
        if (!isEscaped) {
            // Up to a line break, a backslash or the closing quote, every character is simply
            // part of the literal.
            const std::size_t stop = mode == Mode::STRING
                                         ? CodeLexerFindAny<'\n', '\\', '"'>(raw, at, raw.size())
                                         : CodeLexerFindAny<'\n', '\\', '\''>(raw, at, raw.size());
            if (stop != at) {
                EmitCopy(at, stop, LexedCode::FLAG_LITERAL | directive);
                at = stop;
                continue;
            }
        }
        const std::size_t i = at++;
        const char c = raw[i];
        if (c == '\n') {
            // A backslash right before the line break splices the lines, as the compiler joins
            // them before it reads literals, even when an escape pairs it with the backslash
            // before it.
            if (raw[i - 1] != '\\') {
                EndLine(i);
                MarkLastChar(LexedCode::FLAG_ENDS_OPEN_LITERAL);
                return;
            }
            Emit(c, i, directive);
            continue;
        }
        Emit(c, i, LexedCode::FLAG_LITERAL | directive);
        if (IsSpliceAt(i)) {
            // Spliced away, this backslash is no character of the literal: an escape before it
            // goes on to the character after the line break.
            continue;
        }
        if (isEscaped) {
            isEscaped = false;
        } else if (c == '\\') {
            isEscaped = true;
        } else if (c == closingQuote) {
            mode = Mode::CODE;
            return;
        }
    }
}

bool CodeLexer::EndLine(const std::size_t lineBreak) {
    const bool endsDirective = isInPreprocessor;
    if (endsDirective) {
        CloseDirective();
    }
    mode = Mode::CODE;
    isInPreprocessor = false;
    isAtLineStart = true;
    tokenStart = LexedCode::npos;
    directiveResumed = false;
    lastBreakInsideComment = false;
    lastBreakContinuesDirective = false;
    Emit('\n', lineBreak, 0);
    return endsDirective;
}

void CodeLexer::CarryCommentOver(const bool endedDirective) {
    lastBreakInsideComment = true;
    if (endedDirective && directiveLines != nullptr) {
        directiveLines->directives.back().commentPastEnd = commentStart;
    }
    // The cursor stands right after the line break.
    NoteCommentLine(at);
    Emit(' ', commentStart, 0);
}

void CodeLexer::NoteCommentLine(const std::size_t rawLineStart) {
    if (strippedCode == nullptr) {
        return;
    }
    std::vector<StrippedCode::CommentLine>& lines = strippedCode->commentLines;
    if (lines.empty() || lines.back().line != line) {
        lines.push_back({line, written, rawLineStart});
    }
}

void CodeLexer::OpenDirective() {
    if (directiveLines == nullptr) {
        out.directives.push_back({written, LexedCode::npos});
        return;
    }
    std::vector<DirectiveLines::Directive>& directives = directiveLines->directives;
    if (directives.empty()) {
        directiveLines->codeBeforeFirst = sawCodeOutside;
    }
    sawCodeOutside = false;
    DirectiveLines::Directive directive;
    directive.begin = written;
    directive.end = LexedCode::npos;
    directive.textBegin = directiveLines->text.size();
    directive.firstLine = line;
    directive.bracesOpen = bracesOpen;
    directive.continuesEarlierDirective = lastBreakContinuesDirective;
    directive.startsInsideComment = lastBreakInsideComment;
    directives.push_back(directive);
}

void CodeLexer::CloseDirective() {
    if (directiveLines == nullptr) {
        out.directives.back().end = written;
    } else {
        directiveLines->directives.back().end = written;
    }
}

void CodeLexer::MarkLastChar(const std::uint8_t flag) {
    if (directiveLines == nullptr) {
        out.charFlags[written - 1] = flag;
    } else if (strippedCode != nullptr && flag == LexedCode::FLAG_BREAK_IN_DIRECTIVE_COMMENT) {
        strippedCode->directiveCommentBreaks.push_back(written - 1);
    }
}

void CodeLexer::Emit(const char c, const std::size_t rawPosition, const std::uint8_t flags) {
    // Most characters emitted one at a time are line breaks and comments' blanks outside
    // directives; where only the directive lines are kept and nothing is counted, they are only
    // counted off here, without the work of the other cases.
    if (onlyDirectiveLines && (flags & LexedCode::FLAG_DIRECTIVE) == 0) {
        line += c == '\n' ? 1 : 0;
        ++written;
        sawCodeOutside = sawCodeOutside || !CodeLexerIsLineSpace(c);
        return;
    }
    EmitKept(c, rawPosition, flags);
}

void CodeLexer::EmitKept(const char c, const std::size_t rawPosition, const std::uint8_t flags) {
    line += c == '\n' ? 1 : 0;
    if (lineCount != nullptr) {
        lineCount->Add(c);
    }
    if (directiveLines != nullptr) {
        ++written;
        if (strippedCode != nullptr) {
            strippedCode->text.push_back(c);
        }
        if ((flags & LexedCode::FLAG_DIRECTIVE) != 0) {
            KeepDirectiveChars(std::string_view(&c, 1), rawPosition, flags);
        } else {
            // No single character outside a directive is a brace of a block.
            sawCodeOutside = sawCodeOutside || !CodeLexerIsLineSpace(c);
        }
        return;
    }
    if (rawPosition != nextRaw) {
        out.positionRuns.push_back({written, rawPosition});
    }
    nextRaw = rawPosition + 1;
    MakeRoom(1);
    out.strippedOfComments[written] = c;
    out.charFlags[written] = flags;
    ++written;
}

void CodeLexer::EmitCopy(const std::size_t begin, const std::size_t end, const std::uint8_t flags) {
    const std::string_view chars = raw.substr(begin, end - begin);
    if (lineCount != nullptr) {
        lineCount->Add(chars);
    }
    if (directiveLines != nullptr) {
        written += chars.size();
        if (strippedCode != nullptr) {
            strippedCode->text.append(chars);
        }
        if ((flags & LexedCode::FLAG_DIRECTIVE) != 0) {
            KeepDirectiveChars(chars, begin, flags);
        } else {
            NoteCodeOutsideDirectives(begin, end, flags);
        }
        return;
    }
    if (begin != nextRaw) {
        out.positionRuns.push_back({written, begin});
    }
    nextRaw = end;
    MakeRoom(chars.size());
    std::memcpy(out.strippedOfComments.data() + written, chars.data(), chars.size());
    std::memset(out.charFlags.data() + written, flags, chars.size());
    written += chars.size();
}

void CodeLexer::MakeRoom(const std::size_t count) {
    // A stretch at a time, inside the room reserved: each character written costs a store, and
    // no page is touched long before it is written.
    constexpr std::size_t stretch = std::size_t{64} * 1024;
    if (written + count > out.strippedOfComments.size()) {
        out.strippedOfComments.resize(written + count + stretch);
        out.charFlags.resize(written + count + stretch);
    }
}

void CodeLexer::KeepDirectiveChars(const std::string_view chars, const std::size_t rawPosition,
                                   const std::uint8_t flags) {
    std::string& text = directiveLines->text;
    if (rawPosition != nextRaw) {
        directiveLines->positionRuns.push_back({text.size(), rawPosition});
    }
    nextRaw = rawPosition + chars.size();
    const std::uint8_t literal = (flags & LexedCode::FLAG_LITERAL) != 0 ? 1 : 0;
    // Every other call keeps one character (a '#', a quote, a line break), which needs no copy
    // of a run.
    if (chars.size() == 1) {
        text.push_back(chars[0]);
        directiveLines->literal.push_back(literal);
        return;
    }
    text.append(chars);
    directiveLines->literal.insert(directiveLines->literal.end(), chars.size(), literal);
}

void CodeLexer::NoteCodeOutsideDirectives(const std::size_t begin, const std::size_t end,
                                          const std::uint8_t flags) {
    if ((flags & LexedCode::FLAG_LITERAL) != 0) {
        // A literal holds at least its quotes, and its braces are no block's.
        sawCodeOutside = true;
        return;
    }
    // The braces of a plain run were counted as it was found.
    for (std::size_t position = begin; !sawCodeOutside && position < end; ++position) {
        sawCodeOutside = !CodeLexerIsLineSpace(raw[position]);
    }
}

char CodeLexer::JoinedCharAt(std::size_t position) const {
    while (IsSpliceAt(position)) {
        position += 2;
    }
    return position < raw.size() ? raw[position] : '\0';
}

char CodeLexer::JoinedCharBefore(std::size_t position) const {
    while (position >= 2 && raw[position - 1] == '\n' && raw[position - 2] == '\\') {
        position -= 2;
    }
    return position == 0 ? '\0' : raw[position - 1];
}

bool CodeLexer::IsNumberRunFrom(const std::size_t start) const {
    return start != LexedCode::npos &&
           (CharacterClass::IsDigit(raw[start]) ||
            (raw[start] == '.' && CharacterClass::IsDigit(JoinedCharAt(start + 1))));
}
