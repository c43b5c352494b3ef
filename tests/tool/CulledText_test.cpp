/*
 * Builds texts out of stretches of a source and checks that they read as one text, whole, by
 * position and by range. A CulledText is given only offsets and sizes, so the calls that read it
 * are handed the source again, and it must be the one the offsets were meant for. Stretches are
 * added front to back and the extra line break last.
 */
#include "CulledText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// "int a;\n" and "int b;" of the source with the include line between them left out, and a line
/// break added after the last line, which has none.
const std::string source = "int a;\n#include \"x.h\"\nint b;";

// The first line, 7 characters, is given as two touching stretches, so that their joining can be
// tested. The include line takes offsets 7 to 21, so the next stretch starts at 22. The size is 4
// + 3 + 6 and 1 for the added break, 14 in all.
CulledText CulledSource() {
    CulledText culled;
    culled.Keep(0, 4);
    culled.Keep(4, 3);
    culled.Keep(22, 6);
    culled.AddLineBreak();
    return culled;
}

// The brackets show where one part ends and the next begins, which the joined text alone would
// hide.
std::string Parts(const CulledText& culled, const std::size_t begin, const std::size_t end) {
    std::string parts;
    culled.ForEachPart(source, begin, end, [&parts](const std::string_view part) {
        parts += "[" + std::string(part) + "]";
    });
    return parts;
}

} // namespace

TEST(CulledText, TellsTheKeptStretchesAsOneText) {
    const CulledText culled = CulledSource();
    EXPECT_EQ(culled.Size(), 14U);
    EXPECT_EQ(culled.ToString(source), "int a;\nint b;\n");
    std::string byteByByte;
    for (std::size_t position = 0; position < culled.Size(); ++position) {
        byteByByte += culled.At(source, position);
    }
    EXPECT_EQ(byteByByte, "int a;\nint b;\n");
}

TEST(CulledText, GivesAnyRangeInTheFewestParts) {
    const CulledText culled = CulledSource();
    struct Case {
        std::size_t begin;
        std::size_t end;
        std::string parts;
    };
    // From 2 to 9, positions 2 to 6 give the end of the first line and 7 and 8 the start of the
    // second, across the gap in the source. An empty or reversed range gives no part.
    const std::vector<Case> cases = {
        // Stretches that follow on in the source are one part.
        {0, 14, "[int a;\n][int b;][\n]"},
        {2, 9, "[t a;\n][in]"},
        {7, 13, "[int b;]"},
        {13, 14, "[\n]"},
        {5, 5, ""},
        {9, 3, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parts(culled, c.begin, c.end), c.parts) << c.begin << " to " << c.end;
    }
}

TEST(CulledText, EndsInASpliceOnlyWhereItsLastLineBreakIsEscaped) {
    const std::string spliced = "a \\\n#include \"x.h\"\n";
    struct Case {
        std::vector<std::pair<std::size_t, std::size_t>> kept;
        bool addBreak;
        bool endsInSplice;
    };
    // Offset 2 is the backslash and 3 the line break. Three characters and an added break still
    // end in a splice, as the backslash then stands before the added break; two characters leave
    // the backslash out. With the '#' kept too, the text no longer ends in a line break.
    const std::vector<Case> cases = {
        {{{0, 4}}, false, true},          {{{0, 3}}, true, true}, {{{0, 2}}, true, false},
        {{{0, 4}, {4, 1}}, false, false}, {{}, true, false},      {{}, false, false},
    };
    for (const Case& c : cases) {
        CulledText culled;
        for (const auto& [from, size] : c.kept) {
            culled.Keep(from, size);
        }
        if (c.addBreak) {
            culled.AddLineBreak();
        }
        EXPECT_EQ(culled.EndsInSplice(spliced), c.endsInSplice) << culled.ToString(spliced);
    }
}
