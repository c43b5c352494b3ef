#include "ProjectFileReader.h"

#include <cerrno>
#include <new>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ProjectFileReader::ReadFunction ProjectFileReader::replacementReader;

bool ProjectFileReader::Read(const std::string& name, std::string& bytes,
                             std::optional<FileIdentity>& identity) {
    identity.reset();
    if (replacementReader) {
        return replacementReader(name, bytes);
    }
    return ReadFromDisk(name, bytes, identity);
}

bool ProjectFileReader::ReadText(const std::string& name, std::string& text,
                                 std::optional<FileIdentity>& identity) {
    std::string bytes;
    const bool read = Read(name, bytes, identity);
    text = read ? ToStoredText(std::move(bytes)) : std::string();
    return read;
}

std::string ProjectFileReader::ToStoredText(std::string bytes) {
    // Kept, the mark would land in the middle of the merged output and hide a directive on the
    // first line from the include search.
    static const std::string byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.compare(0, byteOrderMark.size(), byteOrderMark) == 0) {
        bytes.erase(0, byteOrderMark.size());
    }
    // Compilers end a line at a carriage return that no line feed follows; every stage here ends
    // lines at line feeds only, and would read such a file as one line (culling an include on it
    // would remove the whole file).
    for (std::size_t at = bytes.find('\r'); at != std::string::npos;
         at = bytes.find('\r', at + 1)) {
        if (at + 1 == bytes.size() || bytes[at + 1] != '\n') {
            bytes[at] = '\n';
        }
    }
    if (!bytes.empty() && bytes.back() != '\n') {
        bytes += '\n';
    }
    return bytes;
}

bool ProjectFileReader::IsExistingFile(const std::string& name,
                                       std::optional<FileIdentity>& identity) {
    identity.reset();
    if (replacementReader) {
        std::string bytes;
        return replacementReader(name, bytes);
    }
    struct stat status {};
    if (name.find('\0') != std::string::npos || stat(name.c_str(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return false;
    }
    identity = FileIdentity::Of(status);
    return true;
}

void ProjectFileReader::Replace(ReadFunction replacement) {
    replacementReader = std::move(replacement);
}

bool ProjectFileReader::ReadFromDisk(const std::string& name, std::string& bytes,
                                     std::optional<FileIdentity>& identity) {
    // The system cuts a name at its first NUL byte, which would read another file (`x` for an
    // include of "x<NUL>.h") under this file's name.
    if (name.find('\0') != std::string::npos) {
        errno = ENOENT;
        return false;
    }
    // Opening a FIFO for reading waits for a writer unless it is opened without blocking; its
    // kind is then known before anything waits on it.
    const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return false;
    }
    struct stat status {};
    const bool hasStatus = fstat(descriptor, &status) == 0;
    if (!hasStatus || !S_ISREG(status.st_mode)) {
        // A directory is no text; a FIFO or a device has no end to read to, and the system's
        // answer for a file that offers no such reading is ENXIO.
        const int error = !hasStatus ? errno : S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
        close(descriptor);
        errno = error;
        return false;
    }
    identity = FileIdentity::Of(status);
    const bool read = ReadToEnd(descriptor, static_cast<std::size_t>(status.st_size), bytes);
    // Closing may change errno, which tells why the read failed.
    const int readError = errno;
    close(descriptor);
    errno = readError;
    return read;
}

bool ProjectFileReader::ReadToEnd(const int descriptor, const std::size_t expected,
                                  std::string& bytes) {
    // Asked first without throwing: some allocators end the process on a failed throwing
    // allocation instead of reporting it, and a file too large to hold must end the run with its
    // own message.
    void* const room = ::operator new(expected + 1, std::nothrow);
    if (room == nullptr) {
        throw std::bad_alloc();
    }
    ::operator delete(room);
    // One byte more than the file's size lets the read that reaches its end tell that end. A
    // short read is no end (a signal, a network file system): only a read of nothing is.
    bytes.resize(expected + 1);
    std::size_t size = 0;
    while (true) {
        if (size == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t count = read(descriptor, &bytes[size], bytes.size() - size);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            break;
        }
        size += static_cast<std::size_t>(count);
    }
    bytes.resize(size);
    return true;
}
