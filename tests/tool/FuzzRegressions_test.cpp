/*
 * Replays stored fuzzing inputs as ordinary tests, so no fuzzer is needed to check them. A test
 * passes a target name and a property check to ReplayInputsOf, which collects that target's files,
 * reads them as raw bytes and runs the check on them. A PropertyViolation is recorded as a failure
 * that names the input; other exceptions are not caught there and end the test.
 */
#include "../../fuzz/ChunkedMinifyProperties.h"
#include "../../fuzz/CodeParserProperties.h"
#include "../../fuzz/DirectiveLinesProperties.h"
#include "../../fuzz/MinifyProperties.h"
#include "../../fuzz/PathProperties.h"
#include "../../fuzz/PipelineProperties.h"
#include "../../fuzz/TavloParseProperties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Built from the path of this source file, so the source tree must be present when the tests run.
const fs::path fuzzDirectory = fs::path(__FILE__).parent_path() / ".." / ".." / "fuzz";

/// Every input a fuzzer found failing (fuzz/regressions/<target>/) and every seed
/// (fuzz/corpus/<target>/), replayed through the target's property checks.
void ReplayInputsOf(const std::string& target,
                    const std::function<void(const std::string&)>& check) {
    std::vector<fs::path> inputs;
    for (const char* folder : {"regressions", "corpus"}) {
        const fs::path directory = fuzzDirectory / folder / target;
        // A target may lack one of the two folders; it fails below only when no input is found at
        // all.
        if (!fs::is_directory(directory)) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
            inputs.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order, so sorting keeps runs comparable.
    std::sort(inputs.begin(), inputs.end());
    // Keeps a misspelt target name from passing without having checked anything.
    ASSERT_FALSE(inputs.empty()) << "no inputs for " << target;
    for (const fs::path& input : inputs) {
        std::ifstream stream(input, std::ios::binary);
        std::stringstream bytes;
        bytes << stream.rdbuf();
        try {
            check(bytes.str());
        } catch (const PropertyViolation& violation) {
            // Does not stop the loop, so one run reports every violating input.
            ADD_FAILURE() << input << ": " << violation.what();
        }
    }
}

} // namespace

TEST(FuzzRegressions, CodeParserInputsKeepLineBreaksMapAndIteration) {
    ReplayInputsOf("CodeParser", CheckCodeParserProperties);
}

TEST(FuzzRegressions, CodeParserInputsLexTheirDirectiveLinesAsTheWholeText) {
    ReplayInputsOf("CodeParser", DirectiveLinesProperties::Check);
}

TEST(FuzzRegressions, MinifyInputsKeepTheirTokens) {
    ReplayInputsOf("Minify", CheckMinifyProperties);
}

TEST(FuzzRegressions, ChunkedMinifyInputsMinifyAsTheWholeTextDoes) {
    ReplayInputsOf("ChunkedMinify", CheckChunkedMinifyMatchesWhole);
    // The minifier's own inputs are the texts it finds hardest.
    ReplayInputsOf("Minify", CheckChunkedMinifyMatchesWhole);
}

TEST(FuzzRegressions, PathInputsCollapseToKeyTextsThatReadBack) {
    ReplayInputsOf("Path", CheckPathProperties);
}

TEST(FuzzRegressions, TavloParseInputsRaiseOnlyTheLibrarysErrors) {
    ReplayInputsOf("TavloParse", CheckTavloParseProperties);
}

TEST(FuzzRegressions, PipelineInputsKeepEveryFileOnceAndCullEveryInclude) {
    ReplayInputsOf("Pipeline", PipelineProperties::Check);
}
