/*
 * Feeds the same parts to OutputText in its kept, streamed and measured modes and compares the
 * bytes, the size and the way the text ends. The kept text is the reference for the other two. A
 * streamed text hands its bytes to a callback and needs Finish before they are complete.
 */
#include "OutputText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The third and fourth parts split a backslash from its newline, and an empty part and one of 29
// bytes test the extremes of length. With the brace from AppendAll the whole is 54 bytes.
const std::vector<std::string_view> parts = {
    "#pragma once\n", "", "int a; \\", "\n", "x", "a longer part than any piece\n", "\n"};

void AppendAll(OutputText& text) {
    for (const std::string_view part : parts) {
        text.Append(part);
    }
    text.Append('}');
}

} // namespace

TEST(OutputText, StreamsTheSameBytesAsItKeepsWhateverThePieceSize) {
    OutputText kept = OutputText::Kept();
    AppendAll(kept);
    const std::string whole = kept.Take();
    EXPECT_EQ(whole, "#pragma once\nint a; \\\nxa longer part than any piece\n\n}");
    for (const std::size_t pieceSize : {1, 2, 3, 7, 16, 1000}) {
        std::string drained;
        std::size_t largestPiece = 0;
        OutputText streamed = OutputText::Streamed(
            [&](const std::string_view piece) {
                EXPECT_FALSE(piece.empty());
                drained += piece;
                largestPiece = std::max(largestPiece, piece.size());
            },
            pieceSize);
        AppendAll(streamed);
        // At a piece size of 1000 the 54 bytes never fill a piece, so the drained text is sure to
        // be complete only after this call.
        streamed.Finish();
        EXPECT_EQ(drained, whole) << pieceSize;
        EXPECT_EQ(streamed.Size(), whole.size());
        EXPECT_TRUE(streamed.Take().empty()) << "a streamed text holds nothing at the end";
        // Only a part larger than a piece goes on whole.
        EXPECT_LE(largestPiece, std::max<std::size_t>(pieceSize, 29)) << pieceSize;
    }
    OutputText measured = OutputText::Measured();
    AppendAll(measured);
    EXPECT_EQ(measured.Size(), whole.size());
    EXPECT_TRUE(measured.Take().empty());
}

TEST(OutputText, KnowsHowItEndsAcrossParts) {
    struct Case {
        std::vector<std::string_view> parts;
        bool atLineStart;
        bool endsInSplice;
    };
    // The state must survive part borders and empty parts. A splice counts only at the last
    // newline: a spliced line followed by an empty one ends in none.
    const std::vector<Case> cases = {
        {{}, true, false},
        {{"a\n"}, true, false},
        {{"a"}, false, false},
        {{"a \\\n"}, true, true},
        {{"a \\", "\n"}, true, true},
        {{"\\", "", "\n"}, true, true},
        {{"\\\n", "\n"}, true, false},
        {{"\n", "\\"}, false, false},
        {{"\\\n", "b"}, false, false},
    };
    for (const Case& c : cases) {
        for (OutputText text : {OutputText::Kept(), OutputText::Measured()}) {
            for (const std::string_view part : c.parts) {
                text.Append(part);
            }
            EXPECT_EQ(text.AtLineStart(), c.atLineStart) << c.parts.size();
            EXPECT_EQ(text.EndsInSplice(), c.endsInSplice) << c.parts.size();
        }
    }
}
