#pragma once

#include "Path.h"

#include <cstddef>
#include <string>
#include <vector>

/// How a file's extension classifies it.
enum FILE_TYPE : int { UNKNOWN = 0, HEADER = 1, SOURCE = 2 };

/// One project file: where it was loaded from, its text as read and its working text, and the
/// quoted includes found in it.
class File {
public:
    /// One quoted include of a file.
    struct IncludeStatement {
        /// 1-based line of the quoted path; 0 when default-constructed.
        std::size_t lineNum = 0;
        /// The includer's directory followed by the quoted text's segments (collapsed when
        /// printed).
        Path path;
    };

    Path path;
    /// Parent of `path`: the directory the file's quoted includes are resolved against.
    Path directory;
    /// The text as read; never changed afterwards.
    std::string originalContent;
    /// The working text that stages rewrite in place and the merger emits.
    std::string content;
    std::vector<IncludeStatement> includes;
    FILE_TYPE type = UNKNOWN;
};

class HeaderFile : public File {};

class SourceFile : public File {};
