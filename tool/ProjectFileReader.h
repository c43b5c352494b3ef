#pragma once

#include <functional>
#include <string>

/// The one place where a project file's bytes come from disk, replaceable so that tests can make
/// reading fail.
class ProjectFileReader {
public:
    /// Reads the whole file `name` into `bytes`; false when it cannot be opened or read to its end,
    /// and for a name holding a NUL byte, which names no file.
    using ReadFunction = std::function<bool(const std::string& name, std::string& bytes)>;

    static bool Read(const std::string& name, std::string& bytes);

    /// Routes every later `Read` to `replacement`; an empty function restores reading from disk.
    static void Replace(ReadFunction replacement);

private:
    static bool ReadFromDisk(const std::string& name, std::string& bytes);

    static ReadFunction replacementReader;
};
