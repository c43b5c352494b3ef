#include "LineOrigins.h"

#include <algorithm>
#include <utility>

LineOrigins::LineOrigins() : stretches{{1, 1}} {}

std::size_t LineOrigins::OriginalLineOf(const std::size_t line) const {
    const auto after = std::upper_bound(stretches.begin(), stretches.end(), line,
                                        [](const std::size_t wanted, const Stretch& stretch) {
                                            return wanted < stretch.firstLine;
                                        });
    const Stretch& stretch = *std::prev(after);
    return stretch.originalLine + (line - stretch.firstLine);
}

LineOrigins::Builder::Builder(const LineOrigins& previous)
    : previousStretches(previous.stretches) {}

void LineOrigins::Builder::Keep(const std::size_t line) {
    while (cursor + 1 < previousStretches.size() &&
           previousStretches[cursor + 1].firstLine <= line) {
        ++cursor;
    }
    const Stretch& stretch = previousStretches[cursor];
    const std::size_t original = stretch.originalLine + (line - stretch.firstLine);
    ++lines;
    if (built.empty() || original != lastOriginal + 1) {
        built.push_back({lines, original});
    }
    lastOriginal = original;
}

LineOrigins LineOrigins::Builder::Build() && {
    LineOrigins origins;
    if (!built.empty()) {
        origins.stretches = std::move(built);
    }
    return origins;
}
