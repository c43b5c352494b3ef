#pragma once

#include "File.h"
#include "IncludeContext.h"
#include "IncludeDirective.h"
#include "IncludeSearch.h"
#include "Path.h"
#include "Status.h"

#include <memory>
#include <string>
#include <vector>

/// Loads files into the dictionary and follows the includes that name project files (found as
/// `IncludeSearch` finds them), depth first: a file takes its place in load order before the
/// files it includes. A file reached again while it is still being followed (an include cycle) is
/// not followed again.
class FileLoader {
public:
    /// Loads `path` if needed and follows its includes; load failures pass through as
    /// std::runtime_error. Works without recursion, so include chains of any depth are fine.
    static void LoadFile(const Path& path, Status& status,
                         const IncludeSearch& search = IncludeSearch());

    /// `LoadFile` for each path in order.
    static void LoadFiles(const std::vector<Path>& paths, Status& status,
                          const IncludeSearch& search = IncludeSearch());

    /// Replaces the file's `includes` with the includes of its `content` that name project files,
    /// and sets the lines that culling will remove (`cuts`), its guard and the surroundings of
    /// its includes, dropping the scan they were read from; loads nothing. A quoted include of a
    /// file found nowhere is kept as an include to load (which then fails), unless it stands in a
    /// conditional block: then it stays in the text, with a warning.
    static void ParseIncludes(const std::shared_ptr<File>& file, Status& status,
                              const IncludeSearch& search = IncludeSearch());

private:
    static std::string NullFileMessage(const std::string& keyText);
    static std::string LeftInPlaceWarning(const std::string& missingKeyText,
                                          const std::string& includerKeyText);
};
