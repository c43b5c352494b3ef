#pragma once

#include "File.h"

#include <memory>
#include <string>
#include <vector>

/// Where the default layout, which merges every header once ahead of the sources, changes what a
/// project means, as far as the culled files tell: an unguarded file that one file includes
/// several times (the warning counts all its inclusions), a
/// macro defined before an include, an include inside a block. The include that closes a cycle
/// counts for none of them.
class LayoutWarnings {
public:
    /// The warning lines for `files` (culled, in load order): for each file, at most one of each
    /// kind, in the order named above.
    static std::vector<std::string> For(const std::vector<std::shared_ptr<File>>& files);

    static std::string IncludedRepeatedly(const std::string& fileKey, std::size_t times);
    static std::string DefinesBeforeInclude(const std::string& fileKey,
                                            const std::string& headerKey);
    static std::string IncludesInsideBlock(const std::string& fileKey,
                                           const std::string& includedKey);
};
