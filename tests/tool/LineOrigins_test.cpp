/*
 * Checks how lines left after a rewrite are traced back to the file as read. The table is a list
 * of stretches; each names the original line of its first line, and the lines after it count on
 * from there. A builder starts from the table of the previous rewrite and is told which of that
 * text's lines stay, so the tables of successive rewrites chain. The helpers print a table and
 * build one line by line, as a plain result for the tests to compare.
 */
#include "LineOrigins.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Describe(const LineOrigins& origins) {
    std::string text;
    for (const LineOrigins::Stretch& stretch : origins.Stretches()) {
        text +=
            std::to_string(stretch.firstLine) + "->" + std::to_string(stretch.originalLine) + " ";
    }
    return text;
}

// The numbers in `lines` count in the text that `previous` describes, not in the file as read.
LineOrigins Kept(const LineOrigins& previous, const std::vector<std::size_t>& lines) {
    LineOrigins::Builder builder(previous);
    for (const std::size_t line : lines) {
        builder.Keep(line);
    }
    return std::move(builder).Build();
}

} // namespace

TEST(LineOrigins, StartsWithEveryLineFromItsOwnNumber) {
    const LineOrigins origins;
    EXPECT_EQ(Describe(origins), "1->1 ");
    EXPECT_EQ(origins.OriginalLineOf(1), 1U);
    EXPECT_EQ(origins.OriginalLineOf(40), 40U);
}

TEST(LineOrigins, StartsAStretchWhereverKeptLinesStopFollowingOn) {
    struct Case {
        std::vector<std::size_t> kept;
        std::string stretches;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3}, "1->1 "},
        {{2, 3}, "1->2 "},
        {{1, 3, 4}, "1->1 2->3 "},
        {{1, 4, 6, 7}, "1->1 2->4 3->6 "},
        {{5}, "1->5 "},
        {{}, "1->1 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(Kept(LineOrigins(), c.kept)), c.stretches) << c.stretches;
    }
}

TEST(LineOrigins, SecondRewriteCountsFromTheFileAsRead) {
    // Lines 2 and 3 of the file as read went first (stripped comments); then the second line of
    // what was left (line 5 as read) goes (a culled include).
    const LineOrigins stripped = Kept(LineOrigins(), {1, 4, 5, 6, 7});
    EXPECT_EQ(Describe(stripped), "1->1 2->4 ");
    const LineOrigins culled = Kept(stripped, {1, 2, 4, 5});
    EXPECT_EQ(Describe(culled), "1->1 2->4 3->6 ");
    const std::vector<std::size_t> expected = {1, 4, 6, 7};
    for (std::size_t line = 1; line <= expected.size(); ++line) {
        EXPECT_EQ(culled.OriginalLineOf(line), expected[line - 1]) << line;
    }
}

TEST(LineOrigins, RunsOfLinesAndTheRestGiveTheStretchesOfLineByLine) {
    // A previous rewrite with stretches to cross: lines 1, 4-6, 9-... of the file as read.
    const LineOrigins previous = Kept(LineOrigins(), {1, 4, 5, 6, 9, 10, 11, 12});
    struct Case {
        /// Runs of lines kept, as first and count; a count of 0 keeps the rest.
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        std::size_t lastLine;
    };
    const std::vector<Case> cases = {
        {{{1, 8}}, 8}, {{{2, 3}, {6, 0}}, 8}, {{{1, 1}, {3, 2}, {7, 0}}, 8},
        {{{2, 0}}, 8}, {{{1, 0}}, 8},         {{{4, 1}, {5, 1}, {6, 1}}, 6},
    };
    for (const Case& c : cases) {
        LineOrigins::Builder runs(previous);
        std::vector<std::size_t> lines;
        for (const auto& [first, count] : c.runs) {
            // KeepTheRest is given no end, so lastLine serves only to write out the same lines for
            // the line-by-line table.
            const std::size_t last = count == 0 ? c.lastLine : first + count - 1;
            for (std::size_t line = first; line <= last; ++line) {
                lines.push_back(line);
            }
            if (count == 0) {
                runs.KeepTheRest(first);
            } else {
                runs.KeepLines(first, count);
            }
        }
        EXPECT_EQ(Describe(std::move(runs).Build()), Describe(Kept(previous, lines)))
            << lines.size() << " lines from " << lines.front();
    }
}
