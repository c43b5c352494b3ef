#pragma once

#include "FileIdentity.h"

#include <optional>
#include <string>

/// The one place where the tool touches output files on disk.
class OutputWriter {
public:
    enum class Result { Written, OpenFailed, WriteFailed };

    /// Creates or empties the file called name and writes content into it unchanged. Missing
    /// directories are not created. WriteFailed means the file was opened but the write or the
    /// close failed (disk full, I/O error).
    static Result Write(const std::string& name, const std::string& content);

    /// The identity of the file called name (links followed), or nothing when it does not exist.
    static std::optional<FileIdentity> IdentityOf(const std::string& name);
};
