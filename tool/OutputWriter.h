#pragma once

#include <string>

/// The one place where the tool touches output files on disk.
class OutputWriter {
public:
    enum class Result { Written, OpenFailed, WriteFailed };

    /// Creates or empties the file called name and writes content into it unchanged. Missing
    /// directories are not created. WriteFailed means the file was opened but the write or the
    /// close failed (disk full, I/O error).
    static Result Write(const std::string& name, const std::string& content);

    /// Whether both names exist and denote the same file on disk (same device and inode).
    static bool IsSameFile(const std::string& first, const std::string& second);
};
