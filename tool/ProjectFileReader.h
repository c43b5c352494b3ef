#pragma once

#include "FileIdentity.h"

#include <functional>
#include <optional>
#include <string>

/// The one place where the bytes of a file the tool reads come from disk: project files and the
/// licence file. Replaceable so that tests can make reading fail.
class ProjectFileReader {
public:
    /// Reads the whole file `name` into `bytes`; false when it cannot be opened or read to its end,
    /// when it is no regular file (a directory, a FIFO, a device: never waited on), and for a name
    /// holding a NUL byte, which names no file. Throws std::bad_alloc for a file larger than the
    /// memory left to hold it. After false, errno tells why.
    using ReadFunction = std::function<bool(const std::string& name, std::string& bytes)>;

    /// A `ReadFunction` that also tells the identity of the file it read, when known (a
    /// replacement never knows it).
    static bool Read(const std::string& name, std::string& bytes,
                     std::optional<FileIdentity>& identity);

    /// `Read`, with the bytes turned into their stored text (`ToStoredText`).
    static bool ReadText(const std::string& name, std::string& text,
                         std::optional<FileIdentity>& identity);

    /// The text of a file as stored: a leading UTF-8 byte-order mark dropped, a carriage return
    /// that no line feed follows turned into a line feed, and a line end added to a last line
    /// that has none.
    static std::string ToStoredText(std::string bytes);

    /// Whether `name` is an existing file: a regular file or a symbolic link to one. `identity`
    /// tells which file it is, when known (a replacement reader never knows it; with one, a name
    /// exists when the replacement can read it).
    static bool IsExistingFile(const std::string& name, std::optional<FileIdentity>& identity);

    /// Routes every later `Read` and `IsExistingFile` to `replacement`; an empty function restores
    /// reading from disk.
    static void Replace(ReadFunction replacement);

private:
    static bool ReadFromDisk(const std::string& name, std::string& bytes,
                             std::optional<FileIdentity>& identity);

    /// Reads from `descriptor` until its end into `bytes`, sized `expected` beforehand.
    static bool ReadToEnd(int descriptor, std::size_t expected, std::string& bytes);

    static ReadFunction replacementReader;
};
