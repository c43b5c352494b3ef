#pragma once

#include "File.h"
#include "Path.h"
#include "Status.h"

#include <memory>
#include <string>
#include <vector>

/// Loads files into the dictionary and follows their quoted includes, depth first: a file takes
/// its place in load order before the files it includes. A file reached again while it is still
/// being followed (an include cycle) is not followed again.
class FileLoader {
public:
    /// Loads `path` if needed and follows its includes; load failures pass through as
    /// std::runtime_error. Works without recursion, so include chains of any depth are fine.
    static void LoadFile(const Path& path, Status& status);

    /// `LoadFile` for each path in order.
    static void LoadFiles(const std::vector<Path>& paths, Status& status);

    /// Replaces the file's `includes` with the quoted includes of its `content`; loads nothing.
    static void ParseIncludes(const std::shared_ptr<File>& file);

private:
    static std::string NullFileMessage(const std::string& keyText);
};
