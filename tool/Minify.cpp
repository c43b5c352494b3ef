#include "Minify.h"

#include "CharacterClass.h"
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
    file->scanOfContent.reset();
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
            const std::size_t nextAt = JoinedAfter(input, i + 1);
            const char next = nextAt < input.size() ? input[nextAt] : '\0';
            const bool mustKeep = next != '\0' && (WouldFuse(out, next) ||
                                                   NumberWouldContinueWith(out, tokenStart, next) ||
                                                   (isAfterMacroName && next == '('));
            if (droppable && !mustKeep) {
                continue;
            }
        }
        out.push_back(c);
        const bool isExponentSign =
            (c == '+' || c == '-') &&
            NumberWouldContinueWith(std::string_view(out.data(), out.size() - 1), tokenStart, c);
        const bool continuesToken = CharacterClass::IsNameChar(c) || c == '.' ||
                                    (c == '\'' && !data.isInLiteral) || isExponentSign;
        // Only a number takes a '.' in; after a name it may begin one, as in `a.5`.
        if (!continuesToken) {
            tokenStart = std::string::npos;
        } else if (tokenStart == std::string::npos || (c == '.' && !IsNumberAt(out, tokenStart))) {
            tokenStart = out.size() - 1;
        }
    }
    return out;
}

bool Minify::IsSpliceAt(const std::string_view text, const std::size_t at) {
    return at + 1 < text.size() && text[at] == '\\' && text[at + 1] == '\n';
}

std::size_t Minify::JoinedAfter(const std::string_view text, std::size_t at) {
    while (IsSpliceAt(text, at)) {
        at += 2;
    }
    return at;
}

std::size_t Minify::JoinedBefore(const std::string_view text, std::size_t end) {
    while (end >= 2 && text[end - 1] == '\n' && text[end - 2] == '\\') {
        end -= 2;
    }
    return end == 0 ? std::string::npos : end - 1;
}

bool Minify::WouldFuse(const std::string_view written, const char right) {
    // The splices in what was written join its characters, as the compiler reads them.
    const std::size_t last = JoinedBefore(written, written.size());
    if (last == std::string::npos) {
        return false;
    }
    const char lastChar = written[last];
    // The three-character punctuators whose first two characters are a punctuator of their own.
    const std::size_t beforeLast = JoinedBefore(written, last);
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

bool Minify::IsNumberAt(const std::string_view text, const std::size_t start) {
    if (CharacterClass::IsDigit(text[start])) {
        return true;
    }
    const std::size_t next = JoinedAfter(text, start + 1);
    return text[start] == '.' && next < text.size() && CharacterClass::IsDigit(text[next]);
}

bool Minify::NumberWouldContinueWith(const std::string_view text, const std::size_t tokenStart,
                                     const char next) {
    if (tokenStart == std::string::npos || text.empty()) {
        return false;
    }
    if (!IsNumberAt(text, tokenStart)) {
        return false;
    }
    if (next == '.' || next == '\'' || CharacterClass::IsNameChar(next)) {
        return true;
    }
    const char last = text[JoinedBefore(text, text.size())];
    return (next == '+' || next == '-') &&
           (last == 'e' || last == 'E' || last == 'p' || last == 'P');
}

std::size_t Minify::SkipJoinedBlanks(const std::string& text, std::size_t at) {
    for (at = JoinedAfter(text, at); at < text.size() && CharacterClass::IsBlank(text[at]);) {
        at = JoinedAfter(text, at + 1);
    }
    return at;
}

std::size_t Minify::SkipJoinedName(const std::string& text, std::size_t at, std::string& name) {
    for (; at < text.size() && CharacterClass::IsNameChar(text[at]);
         at = JoinedAfter(text, at + 1)) {
        name.push_back(text[at]);
    }
    return at;
}

std::size_t Minify::MacroNameEnd(const std::string& text, const std::size_t hash) {
    // Splices may stand anywhere in `#define NAME`: the compiler joins them first.
    std::string word;
    const std::size_t afterWord = SkipJoinedName(text, SkipJoinedBlanks(text, hash + 1), word);
    if (word != "define") {
        return std::string::npos;
    }
    const std::size_t nameBegin = SkipJoinedBlanks(text, afterWord);
    if (nameBegin == afterWord) {
        return std::string::npos;
    }
    std::string name;
    const std::size_t nameEnd = SkipJoinedName(text, nameBegin, name);
    return name.empty() ? std::string::npos : nameEnd;
}
