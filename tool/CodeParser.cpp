#include "CodeParser.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::uint8_t CODE_PARSER_TOKEN = 1;   // part of an identifier or number run
constexpr std::uint8_t CODE_PARSER_BLANK = 2;   // keeps a line at its start
constexpr std::uint8_t CODE_PARSER_SPECIAL = 4; // may change the lexer's state outside literals

constexpr std::array<std::uint8_t, 256> CodeParserBuildCharClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool isDigit = c >= '0' && c <= '9';
        // '$' and the bytes of UTF-8 sequences are name characters to compilers as well.
        if (isLetter || isDigit || c == '_' || c == '.' || c == '$' || c >= 0x80) {
            classes[c] = CODE_PARSER_TOKEN;
        }
    }
    classes[' '] = CODE_PARSER_BLANK;
    classes['\t'] = CODE_PARSER_BLANK;
    for (const char c : {'\n', '/', '#', '\\', '"', '\''}) {
        classes[static_cast<unsigned char>(c)] = CODE_PARSER_SPECIAL;
    }
    return classes;
}

/// Classes of the characters in code outside literals and comments.
constexpr std::array<std::uint8_t, 256> codeParserCharClasses = CodeParserBuildCharClasses();

bool CodeParserIsDigit(const char c) {
    return c >= '0' && c <= '9';
}

/// Whether text[start, end), with its line splices joined as the compiler joins them, is the
/// prefix of a raw string.
bool CodeParserIsRawStringPrefix(const std::string_view text, const std::size_t start,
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
std::size_t CodeParserRawDelimiterLength(const std::string_view text, const std::size_t quote) {
    constexpr std::size_t maxDelimiter = 16;
    for (std::size_t length = 0; length <= maxDelimiter; ++length) {
        const std::size_t at = quote + 1 + length;
        if (at >= text.size()) {
            return std::string::npos;
        }
        const char c = text[at];
        if (c == '(') {
            return length;
        }
        if (c == ' ' || c == ')' || c == '\\' || c == '\t' || c == '\n') {
            return std::string::npos;
        }
    }
    return std::string::npos;
}

} // namespace

CodeParser::CodeParser(const std::string_view code) {
    StripComments(code);
}

std::size_t CodeParser::StrippedOfComments_To_Raw(const std::size_t strippedPosition) const {
    const auto after = std::upper_bound(
        positionRuns.begin(), positionRuns.end(), strippedPosition,
        [](const std::size_t position, const PositionRun& run) { return position < run.stripped; });
    const PositionRun& holder = *(after - 1);
    return holder.raw + (strippedPosition - holder.stripped);
}

void CodeParser::StripComments(const std::string_view raw) {
    enum class Mode { CODE, STRING, CHAR, LINE_COMMENT, BLOCK_COMMENT };

    const std::size_t length = raw.size();
    // Each raw character yields at most one stripped character, except a line break inside a
    // comment, which yields the break and the comment's blank on the next line.
    const std::size_t capacity =
        length + static_cast<std::size_t>(std::count(raw.begin(), raw.end(), '\n'));
    strippedOfComments.resize(capacity);
    charFlags.resize(capacity);
    char* const outChars = &strippedOfComments[0];
    std::uint8_t* const outFlags = charFlags.data();
    std::size_t written = 0;
    // No raw position is npos, so the first character starts a run.
    std::size_t nextRaw = npos;
    const auto emit = [&](const char c, const std::size_t rawPosition, const std::uint8_t flags) {
        if (rawPosition != nextRaw) {
            positionRuns.push_back({written, rawPosition});
        }
        nextRaw = rawPosition + 1;
        outChars[written] = c;
        outFlags[written] = flags;
        ++written;
    };
    // Emits raw[begin, end) unchanged, every character with the same flags.
    const auto emitCopy = [&](const std::size_t begin, const std::size_t end,
                              const std::uint8_t flags) {
        if (begin != nextRaw) {
            positionRuns.push_back({written, begin});
        }
        nextRaw = end;
        std::copy(raw.begin() + static_cast<std::ptrdiff_t>(begin),
                  raw.begin() + static_cast<std::ptrdiff_t>(end), outChars + written);
        std::fill(outFlags + written, outFlags + written + (end - begin), flags);
        written += end - begin;
    };

    Mode mode = Mode::CODE;
    bool isEscaped = false;
    bool isInPreprocessor = false;
    bool isAtLineStart = true;
    std::size_t tokenStart = npos;
    std::size_t commentStart = 0;
    // The open block comment began on a directive line, or on the line where such a comment
    // ended: the directive goes on through its line breaks.
    bool commentContinuesDirective = false;
    bool directiveResumed = false;
    // Whether the run of name and number characters that `tokenStart` begins is a number.
    const auto isNumberRun = [&]() {
        return tokenStart != npos &&
               (CodeParserIsDigit(raw[tokenStart]) ||
                (raw[tokenStart] == '.' && CodeParserIsDigit(raw[tokenStart + 1])));
    };
    // A line break that ends a line (not continued by an escaping backslash) ends every
    // literal and the directive.
    const auto endLine = [&](const std::size_t at) {
        if (isInPreprocessor) {
            directives.back().end = written;
        }
        mode = Mode::CODE;
        isInPreprocessor = false;
        isAtLineStart = true;
        tokenStart = npos;
        directiveResumed = false;
        emit('\n', at, 0);
    };

    for (std::size_t i = 0; i < length; ++i) {
        const char c = raw[i];
        const std::uint8_t directive = isInPreprocessor ? FLAG_DIRECTIVE : 0;
        switch (mode) {
        case Mode::LINE_COMMENT:
            // Only the line break matters inside a line comment.
            i = std::min(raw.find('\n', i), length);
            if (i == length) {
                break;
            }
            // A comment line ending in a backslash continues on the next line, which then holds
            // one blank for the comment.
            if (raw[i - 1] == '\\') {
                endLine(i);
                mode = Mode::LINE_COMMENT;
                emit(' ', commentStart, 0);
                break;
            }
            endLine(i);
            break;
        case Mode::BLOCK_COMMENT:
            // Only a '*' or a line break matters inside a block comment.
            while (i < length && raw[i] != '*' && raw[i] != '\n') {
                ++i;
            }
            if (i == length) {
                break;
            }
            if (raw[i] == '*' && i + 1 < length && raw[i + 1] == '/') {
                mode = Mode::CODE;
                ++i;
                break;
            }
            if (raw[i] == '\n') {
                endLine(i);
                mode = Mode::BLOCK_COMMENT;
                if (commentContinuesDirective) {
                    charFlags[written - 1] = FLAG_BREAK_IN_DIRECTIVE_COMMENT;
                    directiveResumed = true;
                }
                emit(' ', commentStart, 0);
            }
            break;
        case Mode::STRING:
        case Mode::CHAR:
            if (c == '\n') {
                // A backslash right before the line break splices the lines, as the compiler
                // joins them before it reads literals, even when an escape pairs it with the
                // backslash before it.
                if (raw[i - 1] != '\\') {
                    endLine(i);
                    charFlags[written - 1] = FLAG_ENDS_OPEN_LITERAL;
                    break;
                }
                emit(c, i, directive);
                break;
            }
            emit(c, i, FLAG_LITERAL | directive);
            if (c == '\\' && i + 1 < length && raw[i + 1] == '\n') {
                // Spliced away, this backslash is no character of the literal: an escape before
                // it goes on to the character after the line break.
                break;
            }
            if (isEscaped) {
                isEscaped = false;
            } else if (c == '\\') {
                isEscaped = true;
            } else if (c == (mode == Mode::STRING ? '"' : '\'')) {
                mode = Mode::CODE;
            }
            break;
        case Mode::CODE: {
            // Characters that change no state but the line start and the token are the bulk of
            // code; they go out as one run.
            std::size_t end = i;
            for (; end < length; ++end) {
                const std::uint8_t charClass =
                    codeParserCharClasses[static_cast<unsigned char>(raw[end])];
                if ((charClass & CODE_PARSER_SPECIAL) != 0) {
                    break;
                }
                isAtLineStart = isAtLineStart && (charClass & CODE_PARSER_BLANK) != 0;
                // Only a number takes a '.' in; after anything else it may begin one, as in `a.5`.
                if ((charClass & CODE_PARSER_TOKEN) == 0) {
                    // A sign after a number's exponent letter goes on with the number: `1e+5`.
                    const char sign = raw[end];
                    const char before = end > 0 ? raw[end - 1] : '\0';
                    const bool isExponentSign =
                        (sign == '+' || sign == '-') &&
                        (before == 'e' || before == 'E' || before == 'p' || before == 'P') &&
                        isNumberRun();
                    if (!isExponentSign) {
                        tokenStart = npos;
                    }
                } else if (tokenStart == npos || (raw[end] == '.' && !isNumberRun())) {
                    tokenStart = end;
                }
            }
            if (end != i) {
                isEscaped = false;
                emitCopy(i, end, directive);
                i = end - 1;
                break;
            }
            if (c == '\n') {
                // Outside literals a backslash escapes nothing: any one right before the line
                // break splices the lines.
                if (!isEscaped && (i == 0 || raw[i - 1] != '\\')) {
                    endLine(i);
                    break;
                }
                // The splice joins its lines, so a name or number goes on after it.
                isEscaped = false;
                emit(c, i, directive);
                break;
            }
            if (c == '/' && i + 1 < length && (raw[i + 1] == '/' || raw[i + 1] == '*')) {
                // The opening's second character is looked at again as part of the comment, so
                // that "/*/" is a whole comment.
                mode = raw[i + 1] == '/' ? Mode::LINE_COMMENT : Mode::BLOCK_COMMENT;
                commentContinuesDirective = isInPreprocessor || directiveResumed;
                commentStart = i;
                isEscaped = false;
                tokenStart = npos;
                emit(' ', i, directive);
                break;
            }
            if (isAtLineStart && c == '#') {
                // "##" at a line start is one directive.
                if (!isInPreprocessor) {
                    directives.push_back({written, npos});
                }
                isInPreprocessor = true;
                isEscaped = false;
                emit(c, i, FLAG_DIRECTIVE);
                break;
            }
            // A splice joins its lines, so a line that starts with one still starts after it.
            const bool isSplice = c == '\\' && i + 1 < length && raw[i + 1] == '\n';
            if (c != ' ' && c != '\t' && !isSplice) {
                isAtLineStart = false;
            }
            if (c == '\\' && !isEscaped) {
                isEscaped = true;
                if (!isSplice) {
                    tokenStart = npos;
                }
                emit(c, i, directive);
                break;
            }
            isEscaped = false;
            if (c == '"') {
                // A run that a '.' begins holds the prefix after the dot: `x.R"(a)"`.
                const std::size_t prefixStart =
                    tokenStart != npos && raw[tokenStart] == '.' ? tokenStart + 1 : tokenStart;
                const std::size_t delimiter =
                    tokenStart == npos || !CodeParserIsRawStringPrefix(raw, prefixStart, i)
                        ? npos
                        : CodeParserRawDelimiterLength(raw, i);
                tokenStart = npos;
                if (delimiter == npos) {
                    mode = Mode::STRING;
                    emit(c, i, FLAG_LITERAL | directive);
                    break;
                }
                // A raw string is one literal up to ')' + delimiter + '"', line breaks included;
                // an unterminated one runs to the end of the text.
                std::string closing = ")";
                closing.append(raw.substr(i + 1, delimiter));
                closing += '"';
                const std::size_t close = raw.find(closing, i + 2 + delimiter);
                const std::size_t last = close == npos ? length - 1 : close + closing.size() - 1;
                emitCopy(i, last + 1, FLAG_LITERAL | directive);
                i = last;
                break;
            }
            if (c == '\'') {
                // A quote right after a number and before a digit or name character is a digit
                // separator and part of the number; before anything else it opens a literal.
                const bool beforeNameChar =
                    i + 1 < length && raw[i + 1] != '.' &&
                    (codeParserCharClasses[static_cast<unsigned char>(raw[i + 1])] &
                     CODE_PARSER_TOKEN) != 0;
                if (isNumberRun() && beforeNameChar) {
                    emit(c, i, directive);
                    break;
                }
                tokenStart = npos;
                mode = Mode::CHAR;
                emit(c, i, FLAG_LITERAL | directive);
                break;
            }
            // A '/' that opens no comment, a '#' inside a line or an escaped backslash.
            tokenStart = npos;
            emit(c, i, directive);
            break;
        }
        }
    }

    if (isInPreprocessor) {
        directives.back().end = written;
    }
    strippedOfComments.resize(written);
    charFlags.resize(written);
    numLines = capacity - length;
    if (!raw.empty() && raw.back() != '\n') {
        ++numLines;
    }
}

bool CodeParser::AdvanceTo(const std::size_t target, IteratorData& data) const {
    if (position == npos) {
        GetNextChar(data);
    }
    if (target < position) {
        throw std::runtime_error("Can't advance to a previous position!");
    }
    if (target == position) {
        return true;
    }
    if (target >= strippedOfComments.size()) {
        return false;
    }
    // Jumping is the same as stepping: only the line count depends on the characters passed.
    const auto begin = strippedOfComments.begin();
    data.line +=
        static_cast<std::size_t>(std::count(begin + static_cast<std::ptrdiff_t>(position + 1),
                                            begin + static_cast<std::ptrdiff_t>(target), '\n'));
    position = target - 1;
    return GetNextChar(data);
}

bool CodeParser::AdvanceBy(const std::size_t n, IteratorData& data) const {
    // Before the first character the position is npos, so the sum wraps to n - 1.
    return AdvanceTo(position + n, data);
}

std::size_t CodeParser::Find(const std::string& text, const std::size_t start) const {
    return strippedOfComments.find(text, start);
}

std::size_t CodeParser::Find(const char ch, const std::size_t start) const {
    return strippedOfComments.find(ch, start);
}

std::size_t CodeParser::Skip(const std::string& text, const std::size_t start) const {
    const std::size_t found = Find(text, start);
    return found == npos ? npos : found + text.size();
}

std::size_t CodeParser::Skip(const char ch, const std::size_t start) const {
    const std::size_t found = Find(ch, start);
    return found == npos ? npos : found + 1;
}

std::string CodeParser::Substr(const std::size_t start, const std::size_t length) const {
    return strippedOfComments.substr(start, length);
}
