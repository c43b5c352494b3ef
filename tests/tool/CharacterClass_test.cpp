/*
 * Checks four character predicates against one table whose rows give a character and the answer
 * expected from each predicate. The loop asks all four about every row, so a character that
 * wrongly falls into a second class fails too.
 */
#include "CharacterClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CharacterClass, TellsNameCharactersDigitsAndBlanks) {
    struct Case {
        char c;
        bool nameChar;
        bool nameStart;
        bool digit;
        bool blank;
    };
    // Bytes above 0x7F count as name characters, here both bytes of a two-byte UTF-8 letter.
    // Digits may continue a name but not start one, and line breaks are not blanks.
    const std::vector<Case> cases = {
        {'a', true, true, false, false},    {'Z', true, true, false, false},
        {'_', true, true, false, false},    {'$', true, true, false, false},
        {'\xC3', true, true, false, false}, {'\xA9', true, true, false, false},
        {'0', true, false, true, false},    {'9', true, false, true, false},
        {' ', false, false, false, true},   {'\t', false, false, false, true},
        {'\n', false, false, false, false}, {'\r', false, false, false, false},
        {'\v', false, false, false, false}, {'.', false, false, false, false},
        {'\'', false, false, false, false}, {'\\', false, false, false, false},
        {'@', false, false, false, false},  {'`', false, false, false, false},
        {'[', false, false, false, false},  {'{', false, false, false, false},
        {'\0', false, false, false, false},
    };
    for (const Case& c : cases) {
        // The cast avoids a negative number where char is signed: '\xC3' shows as 195, not -61.
        const std::string shown = "character " + std::to_string(static_cast<unsigned char>(c.c));
        EXPECT_EQ(CharacterClass::IsNameChar(c.c), c.nameChar) << shown;
        EXPECT_EQ(CharacterClass::IsNameStart(c.c), c.nameStart) << shown;
        EXPECT_EQ(CharacterClass::IsDigit(c.c), c.digit) << shown;
        EXPECT_EQ(CharacterClass::IsBlank(c.c), c.blank) << shown;
    }
}
