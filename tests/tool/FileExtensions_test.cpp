/*
 * Checks that one leading dot, and no more, is dropped from an extension word: "..cpp" becomes
 * ".cpp" and a lone "." becomes empty.
 */
#include "FileExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FileExtensions, DropsOneLeadingDotFromAnExtensionWord) {
    struct Case {
        std::string word;
        std::string extension;
    };
    const std::vector<Case> cases = {
        {"cpp", "cpp"}, {".cpp", "cpp"}, {"..cpp", ".cpp"}, {".", ""},
        {"", ""},       {"c.d", "c.d"},  {"H", "H"},        {".H", "H"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExtensions::WithoutLeadingDot(c.word), c.extension) << c.word;
    }
}
