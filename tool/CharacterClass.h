#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// What a character is to every reader of C++ text in the tool (the code parser, the minifier,
/// include recognition): one table, so that they agree on where a name or a number ends.
class CharacterClass {
public:
    /// Letters, digits, '_', and '$' and the bytes of UTF-8 sequences, which compilers take into
    /// names as well.
    static constexpr bool IsNameChar(const char c) { return (Of(c) & NAME) != 0; }
    /// A name character that may begin a name: any but a digit.
    static constexpr bool IsNameStart(const char c) { return (Of(c) & (NAME | DIGIT)) == NAME; }
    static constexpr bool IsDigit(const char c) { return (Of(c) & DIGIT) != 0; }
    /// A blank or a tab: what separates tokens on a line.
    static constexpr bool IsBlank(const char c) { return (Of(c) & BLANK) != 0; }

    static constexpr std::uint8_t NAME = 1;
    static constexpr std::uint8_t DIGIT = 2;
    static constexpr std::uint8_t BLANK = 4;

    /// The classes of `c`, a combination of NAME, DIGIT and BLANK.
    static constexpr std::uint8_t Of(const char c) { return table[static_cast<unsigned char>(c)]; }

private:
    static constexpr std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> classes{};
        for (int c = 0; c < 256; ++c) {
            const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            const bool isDigit = c >= '0' && c <= '9';
            if (isLetter || isDigit || c == '_' || c == '$' || c >= 0x80) {
                classes[static_cast<std::size_t>(c)] |= NAME;
            }
            if (isDigit) {
                classes[static_cast<std::size_t>(c)] |= DIGIT;
            }
        }
        classes[' '] = BLANK;
        classes['\t'] = BLANK;
        return classes;
    }();
};
