/*
 * Copies the lines and comment positions of a scanned directive unchanged and leaves its path text
 * behind; the caller supplies both indexes.
 */
#include "IncludeCut.h"

IncludeCut IncludeCut::Of(const IncludeDirective& found, const std::size_t directive,
                          const std::size_t include) {
    IncludeCut cut;
    cut.directive = directive;
    cut.firstLine = found.firstLine;
    cut.lastLine = found.lastLine;
    cut.keepUntil = found.hashAfterOpenComment;
    cut.keepFrom = found.trailingCommentStart;
    cut.include = include;
    return cut;
}
