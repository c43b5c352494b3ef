/*
 * Feeds lists of words to Commandline::Parse as if they were typed after the program's name, and
 * asks of the resulting RunOptions whether the right fields were set. A row of the table goes
 * through ParseWords, and the row's own predicate then judges the options. Many of the flag
 * predicates also look at a neighbouring flag that must have stayed off, so that a key bound to
 * the wrong field shows up. List options are compared through Texts, which keeps words read as
 * strings apart from words read as numbers.
 */
#include "Commandline.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Expects the words without the program's name, which it puts in front as argv[0]. The words and
// the pointers to them end with this call while the returned options are read after it, so the
// options have to hold texts of their own.
RunOptions ParseWords(std::vector<std::string> words) {
    words.insert(words.begin(), "Unifold");
    // The pointers are taken only once the name is in front: an insert can move the strings and
    // leave earlier pointers dangling.
    std::vector<const char*> argv;
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    return Commandline::Parse(static_cast<int>(argv.size()), argv.data());
}

/// The words' texts, those read as numbers marked.
std::vector<std::string> Texts(const std::vector<ListWord>& words) {
    std::vector<std::string> texts;
    for (const ListWord& word : words) {
        // Without the mark a number would pass for a string with the same text. The 42 given to -D
        // has the stored text "IntValue: 42" and so comes out as "number IntValue: 42".
        texts.push_back(word.isString ? word.text : "number " + word.text);
    }
    return texts;
}

using Words = std::vector<std::string>;

} // namespace

// Each option lands in its own field, and in no other: the table binds key and field.

TEST(Commandline, FillsEachOptionsOwnField) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        std::function<bool(const RunOptions&)> holds;
    };
    const std::vector<Case> cases = {
        {"In",
         {"-i", "a.cpp", "--in", "b.cpp"},
         [](const RunOptions& o) {
             return Texts(o.in) == Words{"a.cpp", "b.cpp"};
         }},
        {"OutDefault", {"-i", "a.cpp"}, [](const RunOptions& o) { return o.out == "out"; }},
        {"Out",
         {"-i", "a.cpp", "-o", "build/app"},
         [](const RunOptions& o) { return o.out == "build/app"; }},
        {"NoSourcemap",
         {"-i", "a.cpp", "--no-sourcemap"},
         [](const RunOptions& o) { return o.noSourcemap && !o.justSource && !o.stripComments; }},
        {"JustSource",
         {"-i", "a.cpp", "--just-source"},
         [](const RunOptions& o) { return o.justSource && !o.justHeader; }},
        {"JustHeader",
         {"-i", "a.cpp", "--just-header"},
         [](const RunOptions& o) { return o.justHeader && !o.justSource; }},
        {"Stdout",
         {"-i", "a.cpp", "--stdout"},
         [](const RunOptions& o) { return o.toStdout && !o.verbose; }},
        {"Version", {"-v"}, [](const RunOptions& o) { return o.version && !o.verbose; }},
        {"Verbose",
         {"-i", "a.cpp", "--verbose"},
         [](const RunOptions& o) { return o.verbose && !o.version; }},
        {"DefineAbsent", {"-i", "a.cpp"}, [](const RunOptions& o) { return !o.define; }},
        {"Define",
         {"-i", "a.cpp", "-D", "A 1", "42", "--define", "B 2"},
         [](const RunOptions& o) {
             // One -D takes several words, and a later --define adds to the same list, in the
             // order typed, instead of replacing it.
             return o.define && Texts(*o.define) == Words{"A 1", "number IntValue: 42", "B 2"};
         }},
        {"FiletypesDefault",
         {"-i", "a.cpp"},
         [](const RunOptions& o) {
             return Texts(o.filetypesHeader) == Words{"h", "hpp", "h++", "hxx"} &&
                    Texts(o.filetypesSource) == Words{"c", "cpp", "c++", "cxx"};
         }},
        {"FiletypesHeader",
         {"-i", "a.cpp", "--filetypes-header", "hh", "--filetypes-header", "h"},
         [](const RunOptions& o) {
             // A given list takes the place of the defaults: h is in the result only because it
             // was typed, and hpp is gone.
             return Texts(o.filetypesHeader) == Words{"hh", "h"};
         }},
        {"FiletypesSource",
         {"-i", "a.cpp", "--filetypes-source", "cc"},
         [](const RunOptions& o) {
             // Replacing the source endings leaves the four header defaults as they were.
             return Texts(o.filetypesSource) == Words{"cc"} && Texts(o.filetypesHeader).size() == 4;
         }},
        {"Exclude",
         {"-i", "a.cpp", "-X", "t.cpp", "--exclude", "u.cpp"},
         [](const RunOptions& o) {
             return Texts(o.exclude) == Words{"t.cpp", "u.cpp"};
         }},
        {"Minify", {"-i", "a.cpp", "--minify"}, [](const RunOptions& o) { return o.minify; }},
        {"Loc", {"-i", "a.cpp", "--loc"}, [](const RunOptions& o) { return o.loc && !o.dryrun; }},
        {"Dryrun",
         {"-i", "a.cpp", "--dryrun"},
         [](const RunOptions& o) { return o.dryrun && !o.loc; }},
        {"StripComments",
         {"-i", "a.cpp", "--strip-comments"},
         [](const RunOptions& o) { return o.stripComments && !o.minify; }},
        {"LicenseAbsent", {"-i", "a.cpp"}, [](const RunOptions& o) { return !o.licenseFile; }},
        {"License",
         {"-i", "a.cpp", "-L", "LICENSE"},
         [](const RunOptions& o) { return o.licenseFile == std::string("LICENSE"); }},
        {"IncludeDir",
         {"-i", "a.cpp", "-I", "include", "--include-dir", "third_party"},
         [](const RunOptions& o) {
             return Texts(o.includeDir) == Words{"include", "third_party"};
         }},
        {"InlineIncludes",
         {"-i", "a.cpp", "--inline-includes"},
         [](const RunOptions& o) { return o.inlineIncludes && !o.stripComments; }},
        {"LicenseOfTheEmptyWord",
         {"-i", "a.cpp", "-L", ""},
         [](const RunOptions& o) { return o.licenseFile == std::string(); }},
    };
    for (const Case& c : cases) {
        // EXPECT lets the rows after a failing one run, and the row's name tells which option
        // broke.
        EXPECT_TRUE(c.holds(ParseWords(c.words))) << c.name;
    }
}
