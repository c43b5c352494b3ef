#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The tool's byte-string helpers; a character is one byte. Stateless, never fails.
class StringTools {
public:
    /// Number of bytes of `text` equal to `c`.
    static std::size_t CountChar(const std::string& text, char c);

    /// Whether some byte of `text` equals `c`.
    static bool ContainsChar(const std::string& text, char c);

    /// The bytes of `text` in reverse order.
    static std::string Reverse(const std::string& text);

    /// The one-character string of `c`; empty for the NUL character.
    static std::string CharToString(char c);

    /// `Split(text, CharToString(delimiter))`.
    static std::vector<std::string> Split(const std::string& text, char delimiter);

    /// Pieces of `text` between occurrences of `delimiter`, empty pieces kept; an empty text gives
    /// no piece, an empty delimiter one piece per byte.
    static std::vector<std::string> Split(const std::string& text, const std::string& delimiter);

    /// `text` with every "*/" written "*\/", so that it cannot end the block comment it is put in.
    static std::string EscapeCommentEnds(std::string text);

    /// Lower-cases A to Z and the Latin-1 capitals 0xC4, 0xD6 and 0xDC; other bytes stay.
    static std::string ToLower(const std::string& text);

    /// `text` with each line feed written as the two characters `\n` and each carriage return as
    /// `\r`, so that it shows on one line of a message.
    static std::string ShowLineBreaks(const std::string& text);
};
