#include "LayoutWarnings.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

std::vector<std::string> LayoutWarnings::For(const std::vector<std::shared_ptr<File>>& files) {
    // Each entry is compiled on its own in a normal build, so only a file that one includer reads
    // several times (an X-macro table) loses text by being merged once.
    std::unordered_map<const File*, std::size_t> inclusions;
    std::unordered_set<const File*> includedRepeatedly;
    for (const std::shared_ptr<File>& file : files) {
        std::unordered_set<const File*> includedHere;
        for (const File::IncludeStatement& include : file->includes) {
            // A cycle's closing include adds nothing in either layout.
            if (include.closesCycle) {
                continue;
            }
            ++inclusions[include.target];
            if (!includedHere.insert(include.target).second) {
                includedRepeatedly.insert(include.target);
            }
        }
    }
    std::vector<std::string> warnings;
    for (const std::shared_ptr<File>& file : files) {
        const std::string key = file->path.ToString('/');
        const auto included = inclusions.find(file.get());
        if (file->guard == IncludeGuard::None && includedRepeatedly.count(file.get()) != 0) {
            warnings.push_back(IncludedRepeatedly(key, included->second));
        }
        // Every header is merged ahead of the files that include it, but where a cycle closes.
        for (const File::IncludeStatement& include : file->includes) {
            if (include.site.afterDefine && !include.closesCycle && include.target != nullptr &&
                include.target->type == FILE_TYPE::HEADER) {
                warnings.push_back(DefinesBeforeInclude(key, include.target->path.ToString('/')));
                break;
            }
        }
        for (const File::IncludeStatement& include : file->includes) {
            if (include.site.inBlock && !include.closesCycle && include.target != nullptr) {
                warnings.push_back(IncludesInsideBlock(key, include.target->path.ToString('/')));
                break;
            }
        }
    }
    return warnings;
}

std::string LayoutWarnings::IncludedRepeatedly(const std::string& fileKey,
                                               const std::size_t times) {
    return "[Module: Main] [Warning]: " + fileKey + " has no include guard and is included " +
           std::to_string(times) +
           " times; it is merged once (--inline-includes keeps every inclusion)";
}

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
