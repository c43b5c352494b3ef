/*
 * Checks which strings OutputName::CanNameOutputs accepts, against a small tree of real
 * directories and files, because the answer depends on what exists on disk as well as on the text.
 */
#include "OutputName.h"

#include "EngineScratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using OutputNameTest = EngineScratch;

TEST_F(OutputNameTest, RefusesNamesOfDirectoriesAndNamesThatBreakTheInclude) {
    std::filesystem::create_directories("build/lib");
    // Only the name with its extension is taken, so build/existing is still usable, while build
    // and build/lib are refused as directories.
    Write("build/existing.h", "int e;\n");
    struct Case {
        std::string value;
        bool usable;
    };
    const std::vector<Case> cases = {
        {"out", true},
        {"build/app", true},
        {"build/existing", true},
        {"my app", true},
        {"../sibling", true},
        {"/absolute", true},
        {"app.v2", true},
        {"", false},
        {"out/", false},
        {"build/", false},
        {".", false},
        {"..", false},
        {"build/..", false},
        {"nowhere/.", false},
        {"build", false},
        {"build/lib", false},
        {"./build/lib", false},
        {"my\"app", false},
        {"my\\app", false},
        {"my\napp", false},
        {"my\rapp", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutputName::CanNameOutputs(c.value), c.usable) << c.value;
    }
}

TEST_F(OutputNameTest, RefusesALinkToADirectory) {
    std::filesystem::create_directories("real");
    // The text alias looks like a plain file name; only following the link shows that it reaches a
    // directory.
    std::filesystem::create_directory_symlink("real", "alias");
    EXPECT_FALSE(OutputName::CanNameOutputs("alias"));
}
