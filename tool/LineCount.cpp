/*
 * Counts a run of characters line by line, stopping the scan of each line at its first code
 * character.
 */
#include "LineCount.h"

void LineCount::Add(const std::string_view chars) {
    std::size_t begin = 0;
    while (true) {
        const std::size_t lineBreak = chars.find('\n', begin);
        const std::size_t end = lineBreak == std::string_view::npos ? chars.size() : lineBreak;
        // lineHasCode outlives the call, so a line may be split between runs.
        for (std::size_t at = begin; !lineHasCode && at < end; ++at) {
            lineHasCode = !IsSpace(chars[at]);
        }
        if (lineBreak == std::string_view::npos) {
            return;
        }
        EndLine();
        begin = lineBreak + 1;
    }
}
