#pragma once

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

    /// Where a file lives on disk: two names denote the same file exactly when these agree.
    struct Identity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        bool operator==(const Identity& other) const {
            return device == other.device && inode == other.inode;
        }
    };

    /// The identity of the file called name (links followed), or nothing when it does not exist.
    static std::optional<Identity> IdentityOf(const std::string& name);
};
