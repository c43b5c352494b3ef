/*
 * Works byte by byte on strings, without locale or encoding. Each helper returns a new value and
 * leaves the caller's text as it was.
 */
#include "StringTools.h"

#include <algorithm>

std::size_t StringTools::CountChar(const std::string& text, const char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

bool StringTools::ContainsChar(const std::string& text, const char c) {
    return text.find(c) != std::string::npos;
}

std::string StringTools::Reverse(const std::string& text) {
    return std::string(text.rbegin(), text.rend());
}

std::string StringTools::CharToString(const char c) {
    if (c == '\0') {
        return "";
    }
    return std::string(1, c);
}

// A NUL delimiter becomes the empty string, so it splits the text into single bytes instead of at
// NULs.
std::vector<std::string> StringTools::Split(const std::string& text, const char delimiter) {
    return Split(text, CharToString(delimiter));
}

std::vector<std::string> StringTools::Split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    // Handled apart because an empty delimiter is found at every `start` without moving it on, and
    // the loop below would never end.
    if (delimiter.empty()) {
        for (const char c : text) {
            pieces.emplace_back(1, c);
        }
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(delimiter, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        // Adjacent delimiters give an empty piece: "a,,b" splits into "a", "" and "b". A delimiter
        // at the end leaves an empty last piece.
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
}

std::string StringTools::ToLower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Upper and lower case lie 0x20 apart in both ranges, as in 0xC4 to 0xE4.
        if ((byte >= 'A' && byte <= 'Z') || byte == 0xC4 || byte == 0xD6 || byte == 0xDC) {
            c = static_cast<char>(byte + 0x20);
        }
    }
    return lower;
}

std::string StringTools::EscapeCommentEnds(std::string text) {
    for (std::size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at + 3)) {
        text.insert(at + 1, 1, '\\');
    }
    return text;
}

std::string StringTools::ShowLineBreaks(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            shown += c;
        }
    }
    return shown;
}
