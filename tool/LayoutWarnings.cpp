/*
 * Builds warning texts for the places where merging each file once, at file scope, can change what
 * the code means. One pass over the files checks each for three cases: an unguarded file that some
 * includer names more than once, a header included after a macro definition, and an include inside
 * a block. The first case needs counts over the whole project, so they are gathered before that
 * pass starts. Includes that close a cycle count towards none of the cases. The texts are returned
 * to the caller, not reported here.
 */
#include "LayoutWarnings.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>

std::vector<std::string> LayoutWarnings::For(const std::vector<std::shared_ptr<File>>& files) {
    const std::unordered_map<const File*, std::size_t> repeated =
        InclusionsOfRepeatedIncludes(files);
    std::vector<std::string> warnings;
    for (const std::shared_ptr<File>& file : files) {
        const auto included = repeated.find(file.get());
        // Both conditions are needed: a guarded file adds nothing when it is included again, so
        // its repeats lose no text.
        if (file->guard == IncludeGuard::None && included != repeated.end()) {
            warnings.push_back(IncludedRepeatedly(file->path.ToString('/'), included->second));
        }
        // Every header is merged ahead of the files that include it, but where a cycle closes.
        for (const File::IncludeStatement& include : file->includes) {
            if (include.site.afterDefine && !include.closesCycle && include.target != nullptr &&
                include.target->type == FILE_TYPE::HEADER) {
                warnings.push_back(DefinesBeforeInclude(file->path.ToString('/'),
                                                        include.target->path.ToString('/')));
                // One warning of this kind per file is enough, so only the first such include is
                // named.
                break;
            }
        }
        for (const File::IncludeStatement& include : file->includes) {
            // Unlike the check above, this one takes targets of every file type, not just headers.
            if (include.site.inBlock && !include.closesCycle && include.target != nullptr) {
                warnings.push_back(IncludesInsideBlock(file->path.ToString('/'),
                                                       include.target->path.ToString('/')));
                break;
            }
        }
    }
    return warnings;
}

std::unordered_map<const File*, std::size_t>
LayoutWarnings::InclusionsOfRepeatedIncludes(const std::vector<std::shared_ptr<File>>& files) {
    // Each entry is compiled on its own in a normal build, so only a file that one includer reads
    // several times (an X-macro table) loses text by being merged once. Most projects have none,
    // so the inclusions are counted only for those.
    std::unordered_map<const File*, std::size_t> repeated;
    std::vector<const File*> targets;
    for (const std::shared_ptr<File>& file : files) {
        targets.clear();
        for (const File::IncludeStatement& include : file->includes) {
            // A cycle's closing include adds nothing in either layout.
            if (!include.closesCycle) {
                targets.push_back(include.target);
            }
        }
        // Sorting puts equal targets side by side, so comparing neighbours finds repeats. The
        // pointers belong to separate objects, which std::less orders consistently where a plain <
        // need not.
        std::sort(targets.begin(), targets.end(), std::less<const File*>());
        for (std::size_t i = 1; i < targets.size(); ++i) {
            if (targets[i] == targets[i - 1]) {
                // Starts at 0 because the second pass counts every inclusion afresh. If one file
                // includes a table twice and another includes it once, the result is 3; a file
                // included once by each of three others never gets an entry.
                repeated.emplace(targets[i], 0);
            }
        }
    }
    if (repeated.empty()) {
        return repeated;
    }
    for (const std::shared_ptr<File>& file : files) {
        for (const File::IncludeStatement& include : file->includes) {
            const auto counted = repeated.find(include.target);
            if (!include.closesCycle && counted != repeated.end()) {
                ++counted->second;
            }
        }
    }
    return repeated;
}

std::string LayoutWarnings::IncludedRepeatedly(const std::string& fileKey,
                                               const std::size_t times) {
    return "[Module: Main] [Warning]: " + fileKey + " has no include guard and is included " +
           std::to_string(times) +
           " times; it is merged once (--inline-includes keeps every inclusion)";
}

// Both parameters are strings, so swapped arguments would still compile: the including file comes
// first, then the included one.
std::string LayoutWarnings::DefinesBeforeInclude(const std::string& fileKey,
                                                 const std::string& headerKey) {
    return "[Module: Main] [Warning]: " + fileKey + " defines a macro before including " +
           headerKey + ", which is merged ahead of it (--inline-includes keeps the order)";
}

std::string LayoutWarnings::IncludesInsideBlock(const std::string& fileKey,
                                                const std::string& includedKey) {
    return "[Module: Main] [Warning]: " + fileKey + " includes " + includedKey +
           " inside a block; it is merged at file scope (--inline-includes keeps it in place)";
}
