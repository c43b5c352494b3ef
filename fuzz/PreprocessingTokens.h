#pragma once

#include "../tool/CharacterClass.h"

#include <cstddef>
#include <string>
#include <vector>

/// A small C++ preprocessing tokenizer for checking that a transformation keeps the tokens of a
/// text: identifiers, numbers, string, character and raw string literals, punctuators (longest
/// match), and the structure of directive lines ("#" opens one, a "\n" token ends it). Comments
/// and carriage returns are expected to be gone already. Line splices are joined first, as a
/// compiler does. As in the tool, only blanks and tabs may stand before the '#' of a directive.
class PreprocessingTokens {
public:
    static std::vector<std::string> Of(const std::string& text) {
        const std::string joined = JoinSplices(text);
        std::vector<std::string> tokens;
        bool atLineStart = true;
        bool inDirective = false;
        std::size_t i = 0;
        const std::size_t n = joined.size();
        while (i < n) {
            const char c = joined[i];
            if (c == '\n') {
                if (inDirective) {
                    tokens.emplace_back("\n");
                }
                inDirective = false;
                atLineStart = true;
                ++i;
                continue;
            }
            if (c == ' ' || c == '\t') {
                ++i;
                continue;
            }
            if (c == '\v' || c == '\f') {
                atLineStart = false;
                ++i;
                continue;
            }
            if (atLineStart && c == '#') {
                inDirective = true;
                atLineStart = false;
                tokens.emplace_back("#");
                ++i;
                continue;
            }
            atLineStart = false;
            const std::size_t start = i;
            if (IsIdentifierStart(c)) {
                while (i < n && IsIdentifierChar(joined[i])) {
                    ++i;
                }
                const std::string word = joined.substr(start, i - start);
                if (i < n && joined[i] == '"' && IsRawPrefix(word) &&
                    RawDelimiterEnd(joined, i) != npos) {
                    i = RawStringEnd(joined, i);
                    tokens.push_back(joined.substr(start, i - start));
                    continue;
                }
                tokens.push_back(word);
                continue;
            }
            if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(joined[i + 1]))) {
                ++i;
                while (i < n) {
                    const char d = joined[i];
                    const char before = joined[i - 1];
                    const bool sign = (d == '+' || d == '-') && (before == 'e' || before == 'E' ||
                                                                 before == 'p' || before == 'P');
                    // A digit separator stands before a digit or name character, also after an
                    // exponent's sign (`1e+'5` is one number).
                    const bool separator =
                        d == '\'' && i + 1 < n && IsIdentifierChar(joined[i + 1]);
                    if (!(IsIdentifierChar(d) || d == '.' || sign || separator)) {
                        break;
                    }
                    ++i;
                }
                tokens.push_back(joined.substr(start, i - start));
                continue;
            }
            if (c == '"' || c == '\'') {
                i = QuotedEnd(joined, i);
                tokens.push_back(joined.substr(start, i - start));
                continue;
            }
            i += PunctuatorLength(joined, i);
            tokens.push_back(joined.substr(start, i - start));
        }
        if (inDirective) {
            tokens.emplace_back("\n");
        }
        return tokens;
    }

    /// Whether `text` holds a construct that the tool, reading line by line, reads otherwise than
    /// a compiler, which joins spliced lines first: a splice inside a comment's opener or closer
    /// ("/\\" + line end + "*", any of the three line ends), a backslash before a CR LF line end
    /// (which the tool does not take for a splice), or a raw-string prefix and quote (also across
    /// splices) without a valid opening (ill-formed C++). Texts are looked at as a whole, literals
    /// and comments included, so this errs on the side of yes.
    static bool IsReadOtherwiseThanByACompiler(const std::string& text) {
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            // Every line end the tool stores as one: a line feed, a CR LF, or a lone carriage
            // return.
            const bool splice = text[i] == '\\' && (text[i + 1] == '\n' || text[i + 1] == '\r');
            if (splice && (text[i - 1] == '/' || text[i - 1] == '*')) {
                return true;
            }
            if (text[i] == '\\' && text.compare(i + 1, 2, "\r\n") == 0) {
                return true;
            }
        }
        std::size_t i = 0;
        while (i < text.size()) {
            if (!IsIdentifierStart(text[i])) {
                ++i;
                continue;
            }
            // The compiler reads a name across line splices, but reverts them between a raw
            // string's quotes: a splice in the delimiter leaves it without a valid opening.
            std::string word;
            while (i < text.size()) {
                if (text[i] == '\\' && i + 1 < text.size() &&
                    (text[i + 1] == '\n' || text[i + 1] == '\r')) {
                    i += text.compare(i + 1, 2, "\r\n") == 0 ? 3 : 2;
                    continue;
                }
                if (!IsIdentifierChar(text[i])) {
                    break;
                }
                word.push_back(text[i++]);
            }
            if (i < text.size() && text[i] == '"' && IsRawPrefix(word)) {
                if (RawDelimiterEnd(text, i) == npos) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr std::size_t npos = std::string::npos;

    static std::string JoinSplices(const std::string& text) {
        std::string joined;
        joined.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
                continue;
            }
            joined.push_back(text[i]);
        }
        return joined;
    }

    static bool IsDigit(const char c) { return CharacterClass::IsDigit(c); }
    static bool IsIdentifierStart(const char c) { return CharacterClass::IsNameStart(c); }
    static bool IsIdentifierChar(const char c) { return CharacterClass::IsNameChar(c); }

    static bool IsRawPrefix(const std::string& word) {
        return word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
    }

    /// Position of the '(' after a raw string's delimiter, or npos without a valid opening.
    static std::size_t RawDelimiterEnd(const std::string& text, const std::size_t quote) {
        for (std::size_t length = 0; length <= 16; ++length) {
            const std::size_t at = quote + 1 + length;
            if (at >= text.size()) {
                return npos;
            }
            const char c = text[at];
            if (c == '(') {
                return at;
            }
            if (c == ' ' || c == ')' || c == '\\' || c == '\t' || c == '\n' || c == '\r') {
                return npos;
            }
        }
        return npos;
    }

    static std::size_t RawStringEnd(const std::string& text, const std::size_t quote) {
        const std::size_t open = RawDelimiterEnd(text, quote);
        const std::string closing = ')' + text.substr(quote + 1, open - quote - 1) + '"';
        const std::size_t close = text.find(closing, open + 1);
        return close == npos ? text.size() : close + closing.size();
    }

    /// End of a quoted literal: after its closing quote, or at the line break that leaves it open.
    static std::size_t QuotedEnd(const std::string& text, std::size_t i) {
        const char quote = text[i++];
        while (i < text.size() && text[i] != '\n') {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] != '\n') {
                i += 2;
                continue;
            }
            if (text[i++] == quote) {
                return i;
            }
        }
        return i;
    }

    static std::size_t PunctuatorLength(const std::string& text, const std::size_t i) {
        static const char* const punctuators[] = {
            "%:%:", "<=>", "...", "<<=", ">>=", "->*", "::", ".*", "->", "++", "--",
            "<<",   ">>",  "<=",  ">=",  "==",  "!=",  "&&", "||", "+=", "-=", "*=",
            "/=",   "%=",  "^=",  "&=",  "|=",  "##",  "<:", ":>", "<%", "%>", "%:"};
        for (const char* punctuator : punctuators) {
            const std::string candidate(punctuator);
            if (text.compare(i, candidate.size(), candidate) == 0) {
                return candidate.size();
            }
        }
        return 1;
    }
};
