#pragma once

#include <cstddef>
#include <string_view>

/// The lines of a text and how many of them are blank or hold only comments, counted over its
/// comment-stripped characters (comments being blanks there) as the lexer reads them.
class LineCount {
public:
    /// Counts one character of the stripped text.
    void Add(const char c) {
        if (c == '\n') {
            EndLine();
        } else if (!IsSpace(c)) {
            lineHasCode = true;
        }
    }
    /// Counts a run of characters of the stripped text.
    void Add(std::string_view chars);

    /// Line breaks seen: one per line of the text but an unterminated last one.
    std::size_t Lines() const { return lines; }
    /// Line breaks that end a line of nothing but blanks, tabs and carriage returns.
    std::size_t BlankLines() const { return blankLines; }

private:
    static bool IsSpace(const char c) { return c == ' ' || c == '\t' || c == '\r'; }

    void EndLine() {
        ++lines;
        blankLines += lineHasCode ? 0 : 1;
        lineHasCode = false;
    }

    std::size_t lines = 0;
    std::size_t blankLines = 0;
    bool lineHasCode = false;
};
