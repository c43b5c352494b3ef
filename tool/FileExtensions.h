#pragma once

#include "File.h"

#include <string>
#include <unordered_set>

/// The registered header and source extensions (without dot, case-sensitive), which classify files.
class FileExtensions {
public:
    static void RegisterHeaderExtension(const std::string& extension);
    static void RegisterSourceExtension(const std::string& extension);

    /// HEADER when registered as a header extension (also when registered as both), SOURCE when
    /// registered as a source extension, otherwise UNKNOWN.
    static FILE_TYPE GetFiletypeByExtension(const std::string& extension);

    /// `word` without one leading '.': the extension as it follows the dot of a file name, which
    /// is how extensions are registered and compared (".cpp" names the extension "cpp").
    static std::string WithoutLeadingDot(const std::string& word);

    /// Forgets every registered extension (a clean slate for tests).
    static void Free();

private:
    static std::unordered_set<std::string> extensionsHeader;
    static std::unordered_set<std::string> extensionsSource;
};
