#pragma once

#include "FileIdentity.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

/// The one place where the bytes of a file the tool reads come from disk: project files and the
/// licence file. Replaceable so that tests can make reading fail.
class ProjectFileReader {
public:
    /// A file opened for reading, after the one look at its status that tells its kind and its
    /// identity; the file is closed when this goes. Read it with `ReadOpened`.
    class OpenFile {
    public:
        OpenFile() = default;
        OpenFile(OpenFile&& other) noexcept;
        OpenFile& operator=(OpenFile&& other) noexcept;
        OpenFile(const OpenFile&) = delete;
        OpenFile& operator=(const OpenFile&) = delete;
        ~OpenFile();

        /// The identity of the file opened, when it is a regular file (never with a
        /// replacement reader).
        const std::optional<FileIdentity>& Identity() const { return identity; }

    private:
        friend class ProjectFileReader;
        void Close();

        int descriptor = -1;
        std::size_t size = 0;
        /// Why it cannot be read (an errno value); 0 when it can.
        int error = 0;
        std::optional<FileIdentity> identity;
        /// With a replacement reader: what it read, and whether it could.
        bool replaced = false;
        bool replacementRead = false;
        std::string replacementBytes;
    };

    /// Opens `name` and looks at its status once; a file that cannot be read (missing, no regular
    /// file, a name with a NUL byte) gives an `OpenFile` whose reading fails with the reason.
    static OpenFile Open(const std::string& name);

    /// Reads the opened file to its end and turns its bytes into their stored text
    /// (`ToStoredText`); false, with errno telling why, when it cannot be read.
    static bool ReadOpened(OpenFile& file, std::string& text);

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
    static OpenFile OpenOnDisk(const std::string& name);

    /// The bytes of the opened file; false, with errno set, when they cannot be read.
    static bool ReadBytes(OpenFile& file, std::string& bytes);

    /// Reads from `descriptor` until its end into `bytes`; `expected` is the size its status told.
    static bool ReadToEnd(int descriptor, std::size_t expected, std::string& bytes);

    static ReadFunction replacementReader;
};
