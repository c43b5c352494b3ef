/*
 * Runs the tool once and accounts for the regular files it leaves behind. The files found
 * afterwards are held in a map of what is still unexplained: expected outputs are compared and
 * struck off first, then the remaining inputs, and whatever is left is reported as unexpected.
 * Failures do not stop the checks, so one run shows all the differences.
 */
#include "ExpectedRun.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Texts longer than this are compared without printing them: some runs write many megabytes.
constexpr std::size_t printableSize = 64 * 1024;

void ExpectSameBytes(const std::string& expected, const std::string& actual,
                     const std::string& what) {
    // Both sizes have to be within the limit, since a failed EXPECT_EQ prints both texts.
    if (expected.size() <= printableSize && actual.size() <= printableSize) {
        EXPECT_EQ(expected, actual) << what;
        return;
    }
    EXPECT_TRUE(expected == actual)
        << what << " differs: " << actual.size() << " bytes, " << expected.size() << " expected";
}

} // namespace

ProcessResult ExpectRun(const fs::path& runDirectory, const Files& inputs,
                        const ExpectedRun& expected) {
    std::vector<std::string> words{BinaryUnderTest().string()};
    words.insert(words.end(), expected.arguments.begin(), expected.arguments.end());
    const ProcessResult result = RunProcess(words, runDirectory);

    EXPECT_EQ(expected.status, result.status) << "exit status";
    ExpectSameBytes(expected.standardOutput, result.standardOutput, "standard output");
    ExpectSameBytes(expected.standardError, result.standardError, "standard error");

    Files after = RegularFiles(runDirectory);
    for (const auto& [name, bytes] : expected.written) {
        const auto found = after.find(name);
        if (found == after.end()) {
            ADD_FAILURE() << "expected file not written: " << name;
            // Goes on with the next file, as erasing the end iterator would be undefined.
            continue;
        }
        ExpectSameBytes(bytes, found->second, "written file " + name);
        after.erase(found);
    }
    for (const auto& [name, bytes] : inputs) {
        // An input the run is expected to rewrite was already compared with its new bytes above.
        if (expected.written.count(name) != 0) {
            continue;
        }
        const auto found = after.find(name);
        if (found == after.end()) {
            ADD_FAILURE() << "input file removed: " << name;
            continue;
        }
        ExpectSameBytes(bytes, found->second, "input file " + name);
        after.erase(found);
    }
    for (const auto& [name, bytes] : after) {
        ADD_FAILURE() << "unexpected file written: " << name;
    }
    return result;
}
