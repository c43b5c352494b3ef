/*
 * Checks which texts count as a one-line macro definition, a name with optional parameters and
 * value, and which words count as a macro name.
 */
#include "MacroDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MacroDefinition, TellsOneLineDefinitionsByTheirName) {
    struct Case {
        std::string text;
        bool isDefinition;
    };
    // The name must start at the first character and be followed by the end, a blank or an opening
    // parenthesis, so "A=1" and "A-B 1" fail. Line ends fail too: what follows one would be a line
    // of its own, like the second line of the #include case.
    const std::vector<Case> cases = {
        {"PI 3.14", true},
        {"DEBUG", true},
        {"_private 1", true},
        {"V2\t2", true},
        {"SQUARE(x) ((x) * (x))", true},
        {"EMPTY()", true},
        {"Q \"quoted text\"", true},
        {"", false},
        {" PI 3", false},
        {"(x) x", false},
        {"1X 2", false},
        {"A-B 1", false},
        {"A=1", false},
        {"-5", false},
        {"\xC3\xA4 1", false},
        {"A 1\n#include </etc/passwd>", false},
        {"A 1\r", false},
        {"A\\\nB", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MacroDefinition::IsMacroDefinition(c.text), c.isDefinition) << c.text;
    }
}

TEST(MacroDefinition, TellsMacroNamesFromOtherWords) {
    for (const char* word : {"A", "_", "my_impl", "Impl2", "_X_"}) {
        EXPECT_TRUE(MacroDefinition::IsMacroName(word)) << word;
    }
    for (const char* word : {"", "2fast", "a-b", "a b", "A(x)", "caf\xC3\xA9", "x\n"}) {
        EXPECT_FALSE(MacroDefinition::IsMacroName(word)) << word;
    }
}
