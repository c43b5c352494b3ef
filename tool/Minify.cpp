#include "Minify.h"

#include "CodeParser.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<bool, 256> MinifyBuildSymbolBreakingChars() {
    std::array<bool, 256> table{};
    const char chars[] = " \t\n.-><+*&,!:(){}[]/^|~%;=?";
    for (const char c : chars) {
        if (c != '\0') {
            table[static_cast<unsigned char>(c)] = true;
        }
    }
    return table;
}

constexpr std::array<bool, 256> minifySymbolBreakingChars = MinifyBuildSymbolBreakingChars();

bool MinifyIsDigit(const char c) {
    return c >= '0' && c <= '9';
}

/// Letters, digits, '_', and '$' and the bytes of UTF-8 sequences, which compilers take into names
/// too.
bool MinifyIsIdentifierChar(const char c) {
    const char lower = static_cast<char>(c | 0x20);
    return (lower >= 'a' && lower <= 'z') || MinifyIsDigit(c) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

void MinifyLog(Status& status, const char* text) {
    status.Info(std::string("[Module: Minifier] ") + text);
}

} // namespace

bool Minify::IsCharSymbolBreaking(const char c) {
    return minifySymbolBreakingChars[static_cast<unsigned char>(c)];
}

std::string Minify::ParseString(std::string code, Status& status) {
    MinifyLog(status, "Stripping carriage returns...");
    code = StripCarriageReturn(code);
    MinifyLog(status, "Stripping blank lines...");
    code = StripBlankLines(code);
    MinifyLog(status, "Stripping linebreaks...");
    code = StripLinebreaks(code);
    MinifyLog(status, "Converting tabs to spaces...");
    code = TabsToSpaces(code);
    MinifyLog(status, "Stripping packed spaces...");
    code = RemovePackedSpaces(code);
    MinifyLog(status, "Stripping unnecessary spaces...");
    return RemoveUnnecessarySpaces(code);
}

void Minify::ParseFile(const std::shared_ptr<File>& file, Status& status) {
    status.Info("[Module: Minifier] Minifying file: " + file->path.ToString('/'));
    file->content = ParseString(std::move(file->content), status);
}

void Minify::ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status) {
    for (const std::shared_ptr<File>& file : files) {
        ParseFile(file, status);
    }
}

std::string Minify::StripCarriageReturn(const std::string& code) {
    // A carriage return that no line feed follows ends a line wherever it stands, as compilers
    // read it (and as project files are stored): it ends a splice, a literal left open or a line
    // comment. The parser takes only a line feed for a line end, so it reads line feeds.
    std::size_t at = code.find('\r');
    if (at == std::string::npos) {
        return StripCarriageReturnBeforeLineFeeds(code);
    }
    std::string lineEnded = code;
    for (; at != std::string::npos; at = lineEnded.find('\r', at + 1)) {
        if (at + 1 >= lineEnded.size() || lineEnded[at + 1] != '\n') {
            lineEnded[at] = '\n';
        }
    }
    return StripCarriageReturnBeforeLineFeeds(lineEnded);
}

std::string Minify::StripCarriageReturnBeforeLineFeeds(const std::string_view code) {
    const CodeParser parser(code);
    std::string out;
    out.reserve(parser.GetStrippedOfComments().size());
    CodeParser::IteratorData data;
    while (parser.GetNextChar(data)) {
        // The comment's blank on the next line keeps the directive's tokens apart.
        if (data.c == '\n' && parser.BreaksInsideDirectiveComment(data.position)) {
            continue;
        }
        if (data.c != '\r') {
            out.push_back(data.c);
        }
    }
    return out;
}

std::string Minify::StripBlankLines(const std::string& code) {
    const CodeParser parser(code);
    const std::string& input = parser.GetStrippedOfComments();
    std::string out;
    out.reserve(input.size());
    // The pending line starts at the line break in front of it, which travels with it.
    std::size_t lineBegin = 0;
    bool isBlank = true;
    bool mustKeep = false;
    CodeParser::IteratorData data;
    while (parser.GetNextChar(data)) {
        const char c = data.c;
        if (c == '\n') {
            if (!isBlank || mustKeep) {
                out.append(input, lineBegin, data.position - lineBegin);
            }
            lineBegin = data.position;
            isBlank = true;
            // A line inside a raw string is text; a blank line after a backslash is the end of a
            // continued line, and dropping it would pull the next line in.
            mustKeep = data.isInLiteral || (data.position > 0 && input[data.position - 1] == '\\');
        } else if (c != ' ' && c != '\t') {
            isBlank = false;
        }
    }
    if (!isBlank || mustKeep) {
        out.append(input, lineBegin, std::string::npos);
    }
    return out;
}

std::string Minify::StripLinebreaks(const std::string& code) {
    const CodeParser parser(code);
    const std::string& input = parser.GetStrippedOfComments();
    std::string out;
    out.reserve(input.size());
    bool previousInDirective = false;
    CodeParser::IteratorData data;
    while (parser.GetNextChar(data)) {
        const char c = data.c;
        if (data.isInPreprocessor && !previousInDirective && (out.empty() || out.back() != '\n') &&
            data.line > 1) {
            out.push_back('\n');
        }
        // A literal left open ends at its line break; joining would carry the next line into it.
        if (c != '\n' || previousInDirective || data.isInLiteral ||
            parser.EndsOpenLiteral(data.position)) {
            out.push_back(c);
        } else if (data.position > 0 && input[data.position - 1] == '\\') {
            // A splice joins the two lines as the compiler does: the backslash goes as well.
            // Not when a backslash before it would meet the empty next line's break and splice
            // anew; that one stays as written.
            const std::size_t next = data.position + 1;
            const bool wouldSpliceAgain = next < input.size() && input[next] == '\n' &&
                                          out.size() >= 2 && out[out.size() - 2] == '\\';
            if (wouldSpliceAgain) {
                out.push_back(c);
            } else {
                out.pop_back();
            }
        } else {
            // The blank keeps the tokens on both sides apart; later stages drop it where it
            // separates nothing.
            out.push_back(' ');
        }
        previousInDirective = data.isInPreprocessor;
    }
    return out;
}

std::string Minify::TabsToSpaces(const std::string& code) {
    const CodeParser parser(code);
    std::string out;
    out.reserve(parser.GetStrippedOfComments().size());
    CodeParser::IteratorData data;
    while (parser.GetNextChar(data)) {
        out.push_back(data.c == '\t' && !data.isInLiteral ? ' ' : data.c);
    }
    return out;
}

std::string Minify::RemovePackedSpaces(const std::string& code) {
    const CodeParser parser(code);
    std::string out;
    out.reserve(parser.GetStrippedOfComments().size());
    bool previousIsBlank = true;
    CodeParser::IteratorData data;
    while (parser.GetNextChar(data)) {
        const bool isBlank = data.c == ' ';
        if (!(isBlank && !data.isInLiteral && previousIsBlank)) {
            out.push_back(data.c);
        }
        previousIsBlank = isBlank;
    }
    return out;
}

std::string Minify::RemoveUnnecessarySpaces(const std::string& code) {
    const CodeParser parser(code);
    const std::string& input = parser.GetStrippedOfComments();
    std::string out;
    out.reserve(input.size());
    bool previousBreaking = true;
    bool previousInDirective = false;
    std::size_t macroNameEnd = std::string::npos;
    bool isAfterMacroName = false;
    // Start in `out` of the identifier or number written last, npos after any other character.
    std::size_t tokenStart = std::string::npos;
    CodeParser::IteratorData data;
    while (parser.GetNextChar(data)) {
        const char c = data.c;
        const std::size_t i = data.position;
        if (c == '#' && data.isInPreprocessor && !previousInDirective) {
            macroNameEnd = MacroNameEnd(input, i);
        }
        previousInDirective = data.isInPreprocessor;
        const bool isBlank = c == ' ' && !data.isInLiteral;
        // A splice left on a directive line joins its two lines, so the characters on both sides
        // of it are neighbours: it changes neither what was written last nor the token written.
        const bool isSplice =
            (c == '\\' && IsSpliceAt(input, i)) || (c == '\n' && i > 0 && IsSpliceAt(input, i - 1));
        isAfterMacroName = (isBlank || isSplice) && (i == macroNameEnd || isAfterMacroName);
        if (isSplice) {
            out.push_back(c);
            continue;
        }
        const bool previous = previousBreaking;
        previousBreaking = IsCharSymbolBreaking(c);
        if (isBlank) {
            const bool isLast = i + 1 >= input.size();
            const bool droppable = previous || isLast || IsCharSymbolBreaking(input[i + 1]);
            // The character the blank stands before once the splices after it have joined lines.
            std::size_t nextAt = i + 1;
            while (IsSpliceAt(input, nextAt)) {
                nextAt += 2;
            }
            const char next = nextAt < input.size() ? input[nextAt] : '\0';
            const std::string_view joined = WithoutTrailingSplices(out);
            const bool mustKeep =
                next != '\0' &&
                (WouldFuse(joined, next) || NumberWouldContinueWith(joined, tokenStart, next) ||
                 (isAfterMacroName && next == '('));
            if (droppable && !mustKeep) {
                continue;
            }
        }
        out.push_back(c);
        const bool isExponentSign =
            (c == '+' || c == '-') &&
            NumberWouldContinueWith(std::string_view(out.data(), out.size() - 1), tokenStart, c);
        const bool continuesToken = MinifyIsIdentifierChar(c) || c == '.' ||
                                    (c == '\'' && !data.isInLiteral) || isExponentSign;
        if (c == '.' && !(tokenStart != std::string::npos && IsNumberAt(out, tokenStart))) {
            // Only a number takes a '.' in; after a name it may begin one, as in `a.5`.
            tokenStart = out.size() - 1;
        } else if (!continuesToken) {
            tokenStart = std::string::npos;
        } else if (tokenStart == std::string::npos) {
            tokenStart = out.size() - 1;
        }
    }
    return out;
}

bool Minify::IsSpliceAt(const std::string& text, const std::size_t at) {
    return at + 1 < text.size() && text[at] == '\\' && text[at + 1] == '\n';
}

std::string_view Minify::WithoutTrailingSplices(const std::string& text) {
    std::size_t end = text.size();
    while (end >= 2 && text[end - 1] == '\n' && text[end - 2] == '\\') {
        end -= 2;
    }
    return std::string_view(text.data(), end);
}

bool Minify::WouldFuse(const std::string_view written, const char right) {
    if (written.empty()) {
        return false;
    }
    // The three-character punctuators whose first two characters are a punctuator of their own.
    const std::size_t size = written.size();
    if (size >= 2 && ((written.compare(size - 2, 2, "<=") == 0 && right == '>') ||
                      (written.compare(size - 2, 2, "->") == 0 && right == '*') ||
                      (written.compare(size - 2, 2, "%:") == 0 && right == '%'))) {
        return true;
    }
    const char* followers = "";
    switch (written.back()) {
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
        followers = "=";
        break;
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

bool Minify::IsNumberAt(const std::string_view text, const std::size_t start) {
    return MinifyIsDigit(text[start]) ||
           (text[start] == '.' && start + 1 < text.size() && MinifyIsDigit(text[start + 1]));
}

bool Minify::NumberWouldContinueWith(const std::string_view text, const std::size_t tokenStart,
                                     const char next) {
    if (tokenStart == std::string::npos || text.empty()) {
        return false;
    }
    if (!IsNumberAt(text, tokenStart)) {
        return false;
    }
    if (next == '.' || next == '\'' || MinifyIsIdentifierChar(next)) {
        return true;
    }
    const char last = text.back();
    return (next == '+' || next == '-') &&
           (last == 'e' || last == 'E' || last == 'p' || last == 'P');
}

std::size_t Minify::MacroNameEnd(const std::string& text, const std::size_t hash) {
    const auto skipBlanks = [&text](std::size_t at) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
            ++at;
        }
        return at;
    };
    std::size_t at = skipBlanks(hash + 1);
    if (text.compare(at, 6, "define") != 0) {
        return std::string::npos;
    }
    const std::size_t afterWord = at + 6;
    at = skipBlanks(afterWord);
    if (at == afterWord) {
        return std::string::npos;
    }
    const std::size_t nameBegin = at;
    while (at < text.size() && MinifyIsIdentifierChar(text[at])) {
        ++at;
    }
    return at == nameBegin ? std::string::npos : at;
}
