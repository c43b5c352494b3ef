/*
 * Runs the tool once for each of the 512 subsets of nine options and checks its exit status,
 * standard output, standard error and output files. The test parameter is a bit mask: one function
 * turns it into command-line words, another into the bytes expected for an output, so both must
 * read a bit the same way. The test predicts from the same mask which outputs are selected,
 * whether they are printed and whether they reach the disk.
 */
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessRunner.h"

namespace fs = std::filesystem;

// Every combination of the options that work on the merged texts, with --inline-includes, on one
// project. The expected bytes are composed from the merged pair of each text-changing combination
// (comments stripped or not, minified or not, with or without a define); the licence block, the
// selection of outputs, standard output and the line count then follow fixed rules.
namespace {

// Each option owns one bit, so a sum of values names a combination: 5 is stripComments with
// define. everyCombination is 512, one past the largest mask 511, and must stay the bit after the
// last option.
enum OptionBit : unsigned {
    stripComments = 1U << 0,
    minify = 1U << 1,
    define = 1U << 2,
    licenseFile = 1U << 3,
    justHeader = 1U << 4,
    justSource = 1U << 5,
    toStdout = 1U << 6,
    dryrun = 1U << 7,
    loc = 1U << 8,
    everyCombination = 1U << 9,
};

const char* const licenseBlock = "/*\n* Copyright the counter authors.\n* Use freely.\n*/\n\n";
const char* const defineLine = "#define UNIFOLD_DEMO 1\n";

fs::path FixtureDir() {
    return (fs::path(UNIFOLD_CASES_DIR) / ".." / "inline_option_combinations").lexically_normal();
}

std::vector<std::string> Arguments(const unsigned options) {
    std::vector<std::string> words{BinaryUnderTest().string(), "--inline-includes", "--in",
                                   "src/main.c", "src/counter.c"};
    const std::map<OptionBit, std::vector<std::string>> optionWords{
        {stripComments, {"--strip-comments"}},
        {minify, {"--minify"}},
        {define, {"-D", "UNIFOLD_DEMO 1"}},
        {licenseFile, {"-L", "LICENSE"}},
        {justHeader, {"--just-header"}},
        {justSource, {"--just-source"}},
        {toStdout, {"--stdout"}},
        {dryrun, {"--dryrun"}},
        {loc, {"--loc"}},
    };
    // The map is ordered by bit value, so the words come out in enum order whatever the mask: 5
    // adds --strip-comments, then -D and its value as one word containing a space.
    for (const auto& [bit, option] : optionWords) {
        if ((options & bit) != 0) {
            words.insert(words.end(), option.begin(), option.end());
        }
    }
    return words;
}

/// The expected text of one output ("h" or "cpp") for the options.
std::string ExpectedText(const unsigned options, const std::string& extension) {
    // Builds the name of the stored file from the mask: 3 reads strip-minify, 7 reads
    // strip-define-minify, and 5 reads strip with the define put in front here.
    std::string name = (options & stripComments) != 0 ? "strip" : "plain";
    std::string prefix;
    if ((options & minify) != 0) {
        // The define lines are minified together with the merged text.
        name += (options & define) != 0 ? "-define-minify" : "-minify";
    } else if ((options & define) != 0) {
        prefix = std::string(defineLine) + "\n";
    }
    std::string text = prefix + ReadFileBytes(FixtureDir() / "expected" / (name + "." + extension));
    // Added last, so the licence stands before the define line and keeps its line breaks even when
    // the rest is minified.
    if ((options & licenseFile) != 0) {
        text = licenseBlock + text;
    }
    return text;
}

class InlineIncludesOptions : public testing::TestWithParam<unsigned> {};

TEST_P(InlineIncludesOptions, WriteAndPrintTheComposedTexts) {
    const unsigned options = GetParam();
    const ScratchDirectory work("inline-options");
    // The tool writes its outputs into the working directory, so it runs on a copy and the fixture
    // stays unchanged.
    fs::copy(FixtureDir() / "tree", work.Path(), fs::copy_options::recursive);
    const ProcessResult result = RunProcess(Arguments(options), work.Path());

    // The two selections exclude each other: the run must fail and write nothing, whatever other
    // options are set, so none of the checks below apply.
    if ((options & justHeader) != 0 && (options & justSource) != 0) {
        EXPECT_EQ(255, result.status);
        EXPECT_FALSE(fs::exists(work.Path() / "out.h") || fs::exists(work.Path() / "out.cpp"));
        return;
    }
    ASSERT_EQ(0, result.status) << result.standardError;
    EXPECT_EQ("", result.standardError);

    std::vector<std::string> produced;
    if ((options & justSource) == 0) {
        produced.push_back("h");
    }
    if ((options & justHeader) == 0) {
        produced.push_back("cpp");
    }
    std::string expectedOutput;
    // --dryrun also suppresses the printed texts, so with both options this part stays empty.
    if ((options & toStdout) != 0 && (options & dryrun) == 0) {
        for (std::size_t index = 0; index < produced.size(); ++index) {
            // The delimiter goes only between two texts; a single selected output is printed
            // without it.
            expectedOutput += (index != 0 ? "\n/* FILE_DELIMINATOR */\n" : "") +
                              ExpectedText(options, produced[index]);
        }
    }
    // The report is expected under --dryrun too, but not with --stdout. One stored report serves
    // all masks, so its content must not depend on the other options.
    if ((options & loc) != 0 && (options & toStdout) == 0) {
        expectedOutput += ReadFileBytes(FixtureDir() / "expected" / "loc.txt");
    }
    EXPECT_EQ(expectedOutput, result.standardOutput);

    // Both extensions are checked, not just the selected ones, so an output that should not have
    // been written fails the test. --stdout does not change what is expected on disk.
    for (const std::string extension : {"h", "cpp"}) {
        const fs::path written = work.Path() / ("out." + extension);
        const bool expected = (options & dryrun) == 0 && std::find(produced.begin(), produced.end(),
                                                                   extension) != produced.end();
        ASSERT_EQ(expected, fs::exists(written)) << written;
        if (expected) {
            EXPECT_EQ(ExpectedText(options, extension), ReadFileBytes(written)) << written;
        }
    }
}

// Names a mask for the test listing, 5 becoming with_strip_define. The array follows the bit order
// of the enum, so a new option needs an entry here and a higher loop bound.
std::string OptionNamesOf(const testing::TestParamInfo<unsigned>& info) {
    const char* const names[] = {"strip",      "minify", "define", "license", "justHeader",
                                 "justSource", "stdout", "dryrun", "loc"};
    std::string label = "with";
    for (unsigned bit = 0; bit < 9; ++bit) {
        if ((info.param & (1U << bit)) != 0) {
            label += std::string("_") + names[bit];
        }
    }
    return label == "with" ? "without_options" : label;
}

// Range leaves out its end, so the masks run from 0, no options, to 511, all nine.
INSTANTIATE_TEST_SUITE_P(EveryCombination, InlineIncludesOptions,
                         testing::Range(0U, static_cast<unsigned>(everyCombination)),
                         OptionNamesOf);

} // namespace
