/*
 * Maps lines of a rewritten text back to the file as read, through stretches sorted by first line.
 * Builder translates each kept line through the previous text's stretches, so origins still name
 * the file as read after several rewrites. Its cursor only moves forward, and it refers to the
 * previous stretches without copying them, so that LineOrigins must outlive it unchanged.
 */
#include "LineOrigins.h"

#include <algorithm>
#include <utility>

LineOrigins::LineOrigins() = default;

const std::vector<LineOrigins::Stretch>& LineOrigins::Stretches() const {
    static const std::vector<Stretch> unmoved = {{1, 1}};
    return stretches.empty() ? unmoved : stretches;
}

std::size_t LineOrigins::OriginalLineOf(const std::size_t line) const {
    if (stretches.empty()) {
        return line;
    }
    const auto after = std::upper_bound(stretches.begin(), stretches.end(), line,
                                        [](const std::size_t wanted, const Stretch& stretch) {
                                            return wanted < stretch.firstLine;
                                        });
    const Stretch& stretch = *std::prev(after);
    return stretch.originalLine + (line - stretch.firstLine);
}

LineOrigins::Builder::Builder(const LineOrigins& previous)
    : previousStretches(previous.Stretches()) {}

void LineOrigins::Builder::ExpectCuts(const std::size_t cutLines) {
    built.reserve(previousStretches.size() + cutLines);
}

void LineOrigins::Builder::Keep(const std::size_t line) {
    KeepLines(line, 1);
}

void LineOrigins::Builder::KeepLines(std::size_t first, std::size_t count) {
    // One step per stretch of the previous text that the lines cross, not per line.
    while (count > 0) {
        while (cursor + 1 < previousStretches.size() &&
               previousStretches[cursor + 1].firstLine <= first) {
            ++cursor;
        }
        const Stretch& stretch = previousStretches[cursor];
        const std::size_t original = stretch.originalLine + (first - stretch.firstLine);
        std::size_t taken = count;
        if (cursor + 1 < previousStretches.size()) {
            taken = std::min(taken, previousStretches[cursor + 1].firstLine - first);
        }
        // A new stretch starts only where the original lines jump: keeping 1, 2 and 5 of an
        // unmoved text gives {1, 1} and {3, 5}.
        if (built.empty() || original != lastOriginal + 1) {
            built.push_back({lines + 1, original});
        }
        lines += taken;
        lastOriginal = original + taken - 1;
        first += taken;
        count -= taken;
    }
}

void LineOrigins::Builder::KeepTheRest(const std::size_t first) {
    const std::size_t firstCounted = lines;
    // Moves the cursor to the stretch holding this line, which the loop below starts after.
    KeepLines(first, 1);
    // Each later stretch of the previous text goes on as a stretch of the new one.
    for (std::size_t next = cursor + 1; next < previousStretches.size(); ++next) {
        const Stretch& stretch = previousStretches[next];
        built.push_back({firstCounted + 1 + (stretch.firstLine - first), stretch.originalLine});
    }
}

LineOrigins LineOrigins::Builder::Build() && {
    LineOrigins origins;
    // Lines cut only at the end also leave {1, 1}, which is stored as an empty list.
    const bool unmoved = built.empty() || (built.size() == 1 && built[0].firstLine == 1 &&
                                           built[0].originalLine == 1);
    if (!unmoved) {
        origins.stretches = std::move(built);
    }
    return origins;
}
