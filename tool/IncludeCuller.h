#pragma once

#include "CulledText.h"
#include "File.h"
#include "Status.h"

#include <cstddef>
#include <memory>
#include <vector>

/// Decides which lines of the working texts go: the includes that name project files (see
/// IncludeDirective and File::cuts), every physical line of each, so that the merged
/// output holds the included texts instead. The culled text is told as the stretches that stay
/// (File::culled); the working text itself stays as it is.
class IncludeCuller {
public:
    /// `ParseFile` for each file, in order.
    static void ParseFiles(std::vector<std::shared_ptr<File>>& files, Status& status);

    /// Whether culling renumbers each file's `lineOrigins` (on at start). Only line marks read
    /// them; without those the origins of the culled texts would be kept for nothing.
    static void KeepLineOrigins(bool keep);

    /// Finds the file's quoted include lines and sets its `culled` text without them; a file
    /// culled already stays as it is.
    static void ParseFile(std::shared_ptr<File>& file, Status& status);

    /// Records which lines of the file's `content` are to go, and sets its `guard` and the
    /// `site` of each of its include statements.
    static void FindLinesToCull(const std::shared_ptr<File>& file);

    /// Sets `culled`: `content` without the recorded lines, every kept line ending with a line
    /// break. Sets where each include statement stood in the culled text (`culledAt`) and where
    /// its `#pragma once` stands, when it has one, and lets the file's `cuts` go.
    static void RemoveFoundLines(std::shared_ptr<File>& file);

    /// Sets the file's `cuts` from a scan of its working text, with its guard and the surroundings
    /// of its includes. A stage that rewrote the text and scanned the result hands it on here at
    /// once, so that the scan need not be kept until culling.
    static void TakeScan(File& file, const IncludeScan& scan);

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    /// One line to cull, in ascending line order. A block comment that crosses the line's start
    /// or end keeps its part: the text before `keepUntil` and from `keepFrom` (positions in
    /// `content`) stays, with the line break; without either the whole line goes.
    struct LineCut {
        std::size_t line;
        std::size_t keepUntil;
        std::size_t keepFrom;
        /// On the first line of an include that the file's `includes` record: its index there.
        std::size_t include = npos;
    };

    /// Keeps the kept part of one cut line, noting where its include stood; true when a part
    /// stays, as a line of its own.
    static bool CutLine(File& file, const LineCut& cut, std::size_t start, std::size_t end,
                        CulledText& culled);

    /// Keeps the whole lines from `start` to `end` (after a line break, or the text's end),
    /// moving the `#pragma once` positions that fall on them; the text's last line gets a line
    /// break when it has none.
    static void KeepLines(File& file, std::size_t start, std::size_t end, CulledText& culled);

    /// Ends a kept line that ends at `end`: with the text's own line break, or an added one
    /// after a last line without it.
    static void KeepLineBreak(const File& file, std::size_t end, CulledText& culled);

    static std::vector<LineCut> linesToSkip;
    static bool keepsLineOrigins;
    /// The `#pragma once` stretch of the file being culled, in its text before culling.
    static std::size_t pragmaBegin;
    static std::size_t pragmaEnd;
};
