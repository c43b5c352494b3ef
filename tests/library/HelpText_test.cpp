/*
 * Pins the exact text that GenerateDocumentation returns. The first case runs a table of small
 * registrations, each on a fresh parser so that rows cannot affect one another. The second
 * describes a realistic set of options and checks that parsing leaves the text alone. Spaces
 * matter throughout: the pieces before a description bring their own separators, so an entry
 * without a description ends in blanks.
 */
#include "Tavlo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Tavlo;

namespace {

// Starts with a line break, which leaves an empty line after a brief description, or at the very
// top when there is none.
const std::string header = "\n==== AVAILABLE PARAMETERS ====\n\n";

struct HelpRow {
    const char* name;
    // Receives the parser by reference, so the registrations reach the object whose help is then
    // generated.
    std::function<void(CmdArgsInterface&)> registrations;
    std::string text;
};

} // namespace

TEST(HelpText, LaysOutEachEntryWithFixedSeparators) {
    const std::vector<HelpRow> rows = {
        {"nothing registered", [](CmdArgsInterface&) {}, ""},
        {"brief description only", [](CmdArgsInterface& c) { c.SetBriefDescription("A tool."); },
         "A tool.\n"},
        {"description without brief",
         [](CmdArgsInterface& c) { c.RegisterDescription("--x", "Does x."); },
         header + "--x   Does x."},
        {"abbreviation only", [](CmdArgsInterface& c) { c.RegisterAbbreviation("-x", "--x"); },
         header + "--x   -x   "},
        {"unforced type is not shown",
         [](CmdArgsInterface& c) {
             // The parameter gets an entry, but its type is left out because it is not forced.
             c.RegisterConstraint("--x", ParamConstraint::TypeSafety(INT, false));
         },
         header + "--x   "},
        {"forced type",
         [](CmdArgsInterface& c) {
             c.RegisterConstraint("--x", ParamConstraint::TypeSafety(INT, true));
         },
         header + "--x   INT   "},
        {"required mark without default",
         [](CmdArgsInterface& c) {
             // Four spaces follow the required mark, where the other pieces are followed by three.
             c.RegisterConstraint("--x", ParamConstraint(false, VOID, {}, true, {}));
         },
         header + "--x   [[REQUIRED]]    "},
        {"required with default shows no mark",
         [](CmdArgsInterface& c) {
             // The required flag is true, but the default takes the place of the mark. Each word
             // has its own quotes, so 'b c' is recognisable as one word.
             c.RegisterConstraint("--x", ParamConstraint(false, VOID, {"a", "b c"}, true, {}));
         },
         header + "--x   default=['a' 'b c']   "},
        {"a single empty default word counts as a default",
         [](CmdArgsInterface& c) {
             // A list with one empty word is not an empty list, so it prints as [''] and also
             // suppresses the required mark.
             c.RegisterConstraint("--x", ParamConstraint(false, VOID, {""}, true, {}));
         },
         header + "--x   default=['']   "},
        {"incompatibilities",
         [](CmdArgsInterface& c) {
             c.RegisterConstraint("--x", ParamConstraint(false, VOID, {}, false, {"--a", "--b"}));
         },
         header + "--x   incompatibilities=[--a, --b]   "},
        {"all pieces in order",
         [](CmdArgsInterface& c) {
             // The line break and the trailing space inside the description pass through
             // unchanged.
             c.RegisterDescription("--x", "Line one\nline two ");
             c.RegisterAbbreviation("-x", "--x");
             c.RegisterConstraint("--x", ParamConstraint(true, LIST, {}, true, {"--y"}));
         },
         header +
             "--x   -x   LIST   incompatibilities=[--y]   [[REQUIRED]]    Line one\nline two "},
        {"entries sorted by byte order and separated by an empty line",
         [](CmdArgsInterface& c) {
             // Registered as --b, --a and --B, but printed as --B, --a and --b, since capitals
             // have lower byte values. An abbreviation alone is enough to create an entry. The
             // empty line stands between entries and not after the last one.
             c.SetBriefDescription("Brief");
             c.RegisterDescription("--b", "B");
             c.RegisterDescription("--a", "A");
             c.RegisterAbbreviation("-c", "--B");
         },
         "Brief\n" + header + "--B   -c   \n\n--a   A\n\n--b   B"},
        {"the abbreviation last in byte order is shown",
         [](CmdArgsInterface& c) {
             // Only one abbreviation is shown. -b wins although -a was registered later, so byte
             // order decides and not the order of the calls.
             c.RegisterAbbreviation("-b", "--x");
             c.RegisterAbbreviation("-a", "--x");
         },
         header + "--x   -b   "},
    };
    for (const HelpRow& row : rows) {
        CmdArgsInterface cmdArgs;
        row.registrations(cmdArgs);
        EXPECT_EQ(cmdArgs.GenerateDocumentation(), row.text) << row.name;
    }
}

TEST(HelpText, DocumentsAToolLikeOptionSet) {
    CmdArgsInterface cmdArgs;
    cmdArgs.SetBriefDescription("Merges a project.");
    cmdArgs.RegisterDescription("--in", "A list of all files to be compiled.");
    cmdArgs.RegisterConstraint("--in", ParamConstraint(true, LIST, {}, true, {}));
    cmdArgs.RegisterAbbreviation("-i", "--in");
    cmdArgs.RegisterDescription("--out", "The name of the compile result files.");
    // Required, but with a default word, so the expected text shows the default and no mark.
    cmdArgs.RegisterConstraint("--out", ParamConstraint(true, STRING, {"out"}, true, {}));
    cmdArgs.RegisterAbbreviation("-o", "--out");
    cmdArgs.RegisterDescription("--filetypes-header", "File extensions accepted as C++ headers.");
    cmdArgs.RegisterConstraint("--filetypes-header",
                               ParamConstraint(true, LIST, {"h", "hpp", "h++", "hxx"}, false, {}));
    cmdArgs.RegisterDescription("--verbose", "Print verbose logs.");
    cmdArgs.RegisterConstraint("--verbose", ParamConstraint::TypeSafety(VOID, true));

    // Sorted by name, so --filetypes-header comes first although it was registered third.
    const std::string expected =
        "Merges a project.\n" + header +
        "--filetypes-header   LIST   default=['h' 'hpp' 'h++' 'hxx']   File extensions accepted "
        "as C++ headers.\n\n"
        "--in   -i   LIST   [[REQUIRED]]    A list of all files to be compiled.\n\n"
        "--out   -o   STRING   default=['out']   The name of the compile result files.\n\n"
        "--verbose   VOID   Print verbose logs.";
    EXPECT_EQ(cmdArgs.GenerateDocumentation(), expected);

    // Turned off so that a failed parse would not end the whole test process.
    cmdArgs.SetCrashOnFail(false);
    const char* argv[] = {"prog", "--in", "a.cpp", "--verbose"};
    cmdArgs.Parse(4, argv);
    // Two parameters now have values, yet the text must be identical: help describes the
    // registrations and not what was parsed.
    EXPECT_EQ(cmdArgs.GenerateDocumentation(), expected);
}
