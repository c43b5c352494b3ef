/*
 * Turns licence text into a block comment in one pass, one line feed at a time.
 */
#include "LicenseComment.h"

#include "StringTools.h"

std::string LicenseComment::Block(const std::string& storedText) {
    std::string block = "/*\n";
    std::size_t start = 0;
    while (start < storedText.size()) {
        std::size_t end = storedText.find('\n', start);
        if (end == std::string::npos) {
            end = storedText.size();
        }
        std::size_t lineEnd = end;
        if (lineEnd > start && storedText[lineEnd - 1] == '\r') {
            --lineEnd;
        }
        block +=
            "* " + StringTools::EscapeCommentEnds(storedText.substr(start, lineEnd - start)) + "\n";
        // Text ending in a line feed leaves start at its size, so no empty last line is added.
        start = end + 1;
    }
    block += "*/\n\n";
    return block;
}
