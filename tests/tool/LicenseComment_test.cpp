/*
 * Checks that a license text becomes one block comment with a star before each line, even when the
 * text contains a comment end.
 */
#include "LicenseComment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(LicenseComment, PutsEachLineBehindAStarInsideOneComment) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "/*\n*/\n\n"},
        {"\n", "/*\n* \n*/\n\n"},
        {"Line one\nLine two\n", "/*\n* Line one\n* Line two\n*/\n\n"},
        {"no line end", "/*\n* no line end\n*/\n\n"},
        {"MIT\r\nCopyright\r\n", "/*\n* MIT\n* Copyright\n*/\n\n"},
        {"inner\rcarriage\n", "/*\n* inner\rcarriage\n*/\n\n"},
        {"x */ int evil = 1; /*\n", "/*\n* x *\\/ int evil = 1; /*\n*/\n\n"},
        {"*/\r\n", "/*\n* *\\/\n*/\n\n"},
        {"a\n\nb\n", "/*\n* a\n* \n* b\n*/\n\n"},
    };
    for (const auto& [text, block] : cases) {
        EXPECT_EQ(LicenseComment::Block(text), block) << text;
    }
}
