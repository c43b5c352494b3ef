#include "FileLoader.h"

#include "FileDictionary.h"
#include "IncludeContext.h"
#include "IncludeDirective.h"
#include "LoadFailure.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

void FileLoader::LoadFile(const Path& path, Status& status, const IncludeSearch& search) {
    struct Following {
        std::shared_ptr<File> file;
        std::size_t nextInclude;
    };
    std::vector<Following> stack;

    const auto startFollowing = [&](const Path& target) -> const File* {
        const std::shared_ptr<File> file = FileDictionary::EzLoad(target, status);
        if (file && file->followState != File::FollowState::NotFollowed) {
            return file.get();
        }
        if (status.TakesInfo()) {
            status.Info("[Module: FileLoader] Looking for includes: " + target.ToString('/'));
        }
        if (!file) {
            throw std::runtime_error(NullFileMessage(target.ToString('/')));
        }
        ParseIncludes(file, status, search);
        file->followState = File::FollowState::BeingFollowed;
        stack.push_back({file, 0});
        return file.get();
    };

    try {
        startFollowing(path);
        while (!stack.empty()) {
            Following& top = stack.back();
            if (top.nextInclude < top.file->includes.size()) {
                // Held by the file, not by `top`: following the include may grow the stack and
                // move `top`, and this include is not moved by that.
                File::IncludeStatement& include = top.file->includes[top.nextInclude++];
                const std::size_t depth = stack.size();
                try {
                    include.target = startFollowing(include.path);
                } catch (LoadFailure& failure) {
                    // A failed start pushes nothing, so `top` is still the includer.
                    failure.includerKeyText = top.file->path.ToString('/');
                    failure.includeLine = include.lineNum;
                    throw;
                }
                include.closesCycle = stack.size() == depth && include.target->followState ==
                                                                   File::FollowState::BeingFollowed;
                continue;
            }
            top.file->followState = File::FollowState::Followed;
            stack.pop_back();
        }
    } catch (...) {
        // The files of a failed walk are followed afresh when a later walk reaches them.
        for (const Following& unfinished : stack) {
            unfinished.file->followState = File::FollowState::NotFollowed;
        }
        throw;
    }
}

void FileLoader::LoadFiles(const std::vector<Path>& paths, Status& status,
                           const IncludeSearch& search) {
    for (const Path& path : paths) {
        LoadFile(path, status, search);
    }
}

void FileLoader::ParseIncludes(const std::shared_ptr<File>& file, Status& status,
                               const IncludeSearch& search) {
    file->includes.clear();
    file->cuts.clear();
    // Made when the file was read ahead, and still the scan of its text.
    if (!file->scanOfContent) {
        file->scanOfContent = std::make_unique<IncludeScan>(IncludeScan::Of(file->content));
    }
    const IncludeScan& scan = *file->scanOfContent;
    const Path directory = file->Directory();
    const std::vector<IncludeDirective>& directives = scan.directives;
    const std::vector<IncludeSite>& sites = scan.context.sites;
    // Grown one include at a time, the lists would be allocated and moved several times per file.
    const auto quoted = static_cast<std::size_t>(
        std::count_if(directives.begin(), directives.end(),
                      [](const IncludeDirective& directive) { return !directive.angled; }));
    file->includes.reserve(quoted);
    file->cuts.reserve(quoted);
    for (std::size_t index = 0; index < directives.size(); ++index) {
        const IncludeDirective& directive = directives[index];
        // An empty quoted name names no file, but its line goes as every quoted include's does.
        if (!directive.angled && directive.quotedText.empty()) {
            file->cuts.push_back(IncludeCut::Of(directive, index, IncludeCut::npos));
            continue;
        }
        const bool inConditionalBlock = sites[index].conditionalDepth > 0;
        IncludeSearch::Resolution found = search.Resolve(directory, directive, inConditionalBlock);
        if (found.outcome == IncludeSearch::Outcome::Missing && inConditionalBlock) {
            status.Warning(LeftInPlaceWarning(found.path.ToString('/'), file->path.ToString('/')));
            found.outcome = IncludeSearch::Outcome::NotProject;
        }
        if (found.outcome != IncludeSearch::Outcome::NotProject) {
            file->cuts.push_back(IncludeCut::Of(directive, index, file->includes.size()));
            File::IncludeStatement include;
            include.lineNum = directive.pathLine;
            include.path = std::move(found.path);
            include.site = sites[index];
            file->includes.push_back(std::move(include));
        }
    }
    file->includeDirectives = directives.size();
    file->guard = scan.context.guard;
    file->pragmaBegin = scan.context.pragmaBegin;
    file->pragmaEnd = scan.context.pragmaEnd;
    // A scan that counts no lines leaves the record of what only some modes keep unmade.
    if (scan.lines.Lines() != 0) {
        file->Extra().linesAsRead = scan.lines;
    }
    // What culling needs of the scan is in `cuts` now; the scan itself would hold every
    // directive's text and surroundings until then, file after file.
    file->scanOfContent.reset();
    file->cutsKnown = File::CutsKnown::Lines;
}

std::string FileLoader::LeftInPlaceWarning(const std::string& missingKeyText,
                                           const std::string& includerKeyText) {
    return "[Module: Main] [Warning]: Leaving include of missing file '" + missingKeyText +
           "' in place (it is inside a conditional block of " + includerKeyText + ")";
}

std::string FileLoader::NullFileMessage(const std::string& keyText) {
    return "Failed to load file \"" + keyText + "\"";
}
