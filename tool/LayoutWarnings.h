#pragma once

#include "File.h"

#include <memory>
#include <string>
#include <unordered_map>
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

private:
    /// The files that one file includes several times, each with the number of inclusions of it
    /// in all files.
    static std::unordered_map<const File*, std::size_t>
    InclusionsOfRepeatedIncludes(const std::vector<std::shared_ptr<File>>& files);
};
