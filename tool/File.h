#pragma once

#include "FileIdentity.h"
#include "Path.h"

#include <cstddef>
#include <optional>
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
        /// The file the include names, set when the loader follows it; null before that. The
        /// dictionary owns it.
        const File* target = nullptr;
    };

    Path path;
    /// Parent of `path`: the directory the file's quoted includes are resolved against.
    Path directory;
    /// The text as read; never changed afterwards.
    std::string originalContent;
    /// The working text that stages rewrite in place and the merger emits.
    std::string content;
    std::vector<IncludeStatement> includes;
    /// How far the loader has followed `includes`.
    enum class FollowState : unsigned char { NotFollowed, BeingFollowed, Followed };
    FollowState followState = FollowState::NotFollowed;
    FILE_TYPE type = UNKNOWN;
    /// The file read, when the reader could tell; a later output must not overwrite it.
    std::optional<FileIdentity> identity;
};

class HeaderFile : public File {};

class SourceFile : public File {};
