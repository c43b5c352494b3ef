#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "Framework.h"

namespace {

std::string ShareLines(std::size_t sourceShare, std::size_t blankShare) {
    return "That's " + std::to_string(sourceShare) + "%.\n" + "That's " +
           std::to_string(blankShare) + "%.\n";
}

// Only the two share values of a report, in order.
std::string SharesOf(const std::string& report) {
    std::string shares;
    std::string::size_type at = 0;
    while ((at = report.find("That's ", at)) != std::string::npos) {
        const std::string::size_type end = report.find('\n', at);
        shares += report.substr(at, end + 1 - at);
        at = end;
    }
    return shares;
}

TEST(LocReport, PrintsTheFourLinesWithTheCounters) {
    EXPECT_EQ("Lines of code: 10.\n"
              "   Of that: 3 in header files.\n"
              "   Of that: 7 in source files. That's 69%.\n"
              "   Of that: 7 are blank or comment-only. That's 70%.\n",
              Framework::LocReport(10, 3, 7, 7));
}

TEST(LocReport, ComputesTheSourceAndBlankSharesInTheirOwnPrecisions) {
    struct Row {
        std::size_t total, part, sourceShare, blankShare;
    };
    // The same ratio can truncate to different shares: the source share widens the quotient to
    // double before scaling, the blank share scales it in single precision.
    const Row rows[] = {
        {10, 7, 69, 70}, {100, 29, 28, 29}, {3, 1, 33, 33}, {4, 4, 100, 100},
        {7, 0, 0, 0},    {0, 0, 0, 0}, // no lines at all: both shares read 0 instead of dividing
                                       // zero by zero
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.part) + " of " + std::to_string(row.total));
        EXPECT_EQ(ShareLines(row.sourceShare, row.blankShare),
                  SharesOf(Framework::LocReport(row.total, 0, row.part, row.part)));
    }
}

} // namespace
