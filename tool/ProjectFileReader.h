#pragma once

#include "FileIdentity.h"

#include <functional>
#include <optional>
#include <string>

/// The one place where a project file's bytes come from disk, replaceable so that tests can make
/// reading fail.
class ProjectFileReader {
public:
    /// Reads the whole file `name` into `bytes`; false when it cannot be opened or read to its end,
    /// and for a name holding a NUL byte, which names no file.
    using ReadFunction = std::function<bool(const std::string& name, std::string& bytes)>;

    /// A `ReadFunction` that also tells the identity of the file it read, when known (a
    /// replacement never knows it).
    static bool Read(const std::string& name, std::string& bytes,
                     std::optional<FileIdentity>& identity);

    /// Routes every later `Read` to `replacement`; an empty function restores reading from disk.
    static void Replace(ReadFunction replacement);

private:
    static bool ReadFromDisk(const std::string& name, std::string& bytes,
                             std::optional<FileIdentity>& identity);

    static ReadFunction replacementReader;
};
