#include "FileLoader.h"

#include "FileDictionary.h"
#include "IncludeDirective.h"

#include <stdexcept>
#include <utility>

void FileLoader::LoadFile(const Path& path, Status& status) {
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
        status.Info("[Module: FileLoader] Looking for includes: " + target.ToString('/'));
        if (!file) {
            throw std::runtime_error(NullFileMessage(target.ToString('/')));
        }
        ParseIncludes(file);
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
                include.target = startFollowing(include.path);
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

void FileLoader::LoadFiles(const std::vector<Path>& paths, Status& status) {
    for (const Path& path : paths) {
        LoadFile(path, status);
    }
}

void FileLoader::ParseIncludes(const std::shared_ptr<File>& file) {
    file->includes.clear();
    const std::vector<IncludeDirective> directives = IncludeDirective::FindAll(file->content);
    for (std::size_t index = 0; index < directives.size(); ++index) {
        const IncludeDirective& directive = directives[index];
        if (directive.quotedText.empty()) {
            continue;
        }
        File::IncludeStatement include;
        include.lineNum = directive.pathLine;
        include.path = file->directory + Path(directive.quotedText);
        include.directive = index;
        file->includes.push_back(std::move(include));
    }
}

std::string FileLoader::NullFileMessage(const std::string& keyText) {
    return "Failed to load file \"" + keyText + "\"";
}
