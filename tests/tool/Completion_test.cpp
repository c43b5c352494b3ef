/*
 * Checks the completion script in two ways: as text, by comparing the words of its options list
 * with Commandline::OptionWords, and by running it in bash and reading what it offers. The second
 * way sets bash's completion variables by hand, calls the script's function _Unifold and collects
 * the printed COMPREPLY, so it needs bash and is skipped without it.
 */
#include "Commandline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The bash completion is written by hand; these tests hold it to the option table, so that an
// option added to the tool cannot be missing from it.
namespace {

std::string CompletionScript() {
    std::ifstream file(UNIFOLD_COMPLETION_FILE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The words of the script's `options='...'` list.
std::set<std::string> CompletedOptions(const std::string& script) {
    // The opening quote belongs to the searched text, so the list begins right after it and runs
    // to the next single quote. A script without this line gives an empty set, and the test then
    // reports the expected options as missing.
    const std::string start = "local options='";
    const std::size_t begin = script.find(start);
    if (begin == std::string::npos) {
        return {};
    }
    const std::size_t end = script.find('\'', begin + start.size());
    std::istringstream list(script.substr(begin + start.size(), end - begin - start.size()));
    std::set<std::string> words;
    for (std::string word; list >> word;) {
        words.insert(word);
    }
    return words;
}

/// What the completion offers for the words of a command line, the last one being completed, as
/// bash would run it; empty when bash cannot be run.
std::vector<std::string> Offered(const std::vector<std::string>& words) {
    std::string array;
    for (const std::string& word : words) {
        array += " '" + word + "'";
    }
    // The script's path follows the command string, so bash sees it as $0 and can source it.
    // COMP_CWORD counts from zero: for Unifold --sing it is 1, the last word. The list must hold
    // at least one word, or the subtraction wraps around.
    const std::string command = "bash -c 'source \"$0\"; COMP_WORDS=(" + array + "); " +
                                "COMP_CWORD=" + std::to_string(words.size() - 1) +
                                "; _Unifold; printf \"%s\\n\" \"${COMPREPLY[@]}\"' " +
                                UNIFOLD_COMPLETION_FILE;
    std::vector<std::string> offered;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return offered;
    }
    std::array<char, 256> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::string text(line.data());
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        // With nothing offered, printf still prints one empty line, which must not count as an
        // offer.
        if (!text.empty()) {
            offered.push_back(text);
        }
    }
    pclose(pipe);
    // Sorting makes the result independent of the order in COMPREPLY, so a row with several offers
    // has to list them sorted, as --define before --depfile.
    std::sort(offered.begin(), offered.end());
    return offered;
}

} // namespace

TEST(Completion, OffersExactlyTheOptionsOfTheTable) {
    std::set<std::string> expected{"--help"};
    for (const std::string& word : Commandline::OptionWords()) {
        expected.insert(word);
    }
    const std::set<std::string> completed = CompletedOptions(CompletionScript());
    // The sets are compared in both directions, word by word, so that a failure names the option
    // that is missing or left over.
    for (const std::string& word : expected) {
        EXPECT_EQ(completed.count(word), 1U) << word << " is missing from the completion";
    }
    for (const std::string& word : completed) {
        EXPECT_EQ(expected.count(word), 1U) << word << " is no option of the tool";
    }
}

TEST(Completion, BashCompletesOptionsAndFileNames) {
    // Without this check, Offered would give nothing on a machine without bash, and the rows that
    // expect an offer would fail.
    if (std::system("bash -c true") != 0) {
        GTEST_SKIP() << "no bash to run";
    }
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> offered;
    };
    const std::vector<Case> cases = {
        {{"Unifold", "--sing"}, {"--single-header"}},
        {{"Unifold", "--line-d"}, {"--line-directives"}},
        {{"Unifold", "--de"}, {"--define", "--depfile"}},
        {{"Unifold", "--in", UNIFOLD_COMPLETION_FILE}, {UNIFOLD_COMPLETION_FILE}},
        {{"Unifold", "--in", "a.cpp", UNIFOLD_COMPLETION_FILE}, {UNIFOLD_COMPLETION_FILE}},
        {{"Unifold", "--depfile", UNIFOLD_COMPLETION_FILE}, {UNIFOLD_COMPLETION_FILE}},
        {{"Unifold", "--implementation-macro", UNIFOLD_COMPLETION_FILE}, {}},
        {{"Unifold", "-D", UNIFOLD_COMPLETION_FILE}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Offered(c.words), c.offered) << c.words.back() << " after " << c.words[1];
    }
}
