/*
 * Empties directive records for reuse and maps positions in their text back to the given text.
 */
#include "DirectiveLines.h"

#include <algorithm>

void DirectiveLines::Clear() {
    directives.clear();
    text.clear();
    literal.clear();
    positionRuns.clear();
    codeBeforeFirst = false;
    codeAfterLast = false;
}

std::size_t DirectiveLines::ToRaw(const std::size_t textPosition) const {
    const auto after = std::upper_bound(
        positionRuns.begin(), positionRuns.end(), textPosition,
        [](const std::size_t position, const PositionRun& run) { return position < run.text; });
    // Needs a run starting at or before textPosition; otherwise no element precedes `after`.
    const PositionRun& holder = *(after - 1);
    return holder.raw + (textPosition - holder.text);
}
