#pragma once

#include <cstddef>
#include <functional>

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

    /// Hashes both numbers, for maps keyed by identity.
    struct Hash {
        std::size_t operator()(const FileIdentity& identity) const {
            const std::hash<unsigned long long> hash;
            return hash(identity.device) ^ (hash(identity.inode) * 0x9E3779B97F4A7C15ULL);
        }
    };
};
