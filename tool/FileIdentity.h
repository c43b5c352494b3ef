#pragma once

#include <sys/stat.h>

/// Where a file lives on disk: two names denote the same file exactly when these agree.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;

    /// The identity that a `stat` or `fstat` status tells.
    static FileIdentity Of(const struct stat& status) {
        return {static_cast<unsigned long long>(status.st_dev),
                static_cast<unsigned long long>(status.st_ino)};
    }

    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};
