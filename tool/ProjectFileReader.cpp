#include "ProjectFileReader.h"

#include <cerrno>
#include <new>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ProjectFileReader::ReadFunction ProjectFileReader::replacementReader;

ProjectFileReader::OpenFile::OpenFile(OpenFile&& other) noexcept
    : descriptor(other.descriptor), size(other.size), error(other.error), identity(other.identity),
      replaced(other.replaced), replacementRead(other.replacementRead),
      replacementBytes(std::move(other.replacementBytes)) {
    other.descriptor = -1;
}

ProjectFileReader::OpenFile& ProjectFileReader::OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor = other.descriptor;
        size = other.size;
        error = other.error;
        identity = other.identity;
        replaced = other.replaced;
        replacementRead = other.replacementRead;
        replacementBytes = std::move(other.replacementBytes);
        other.descriptor = -1;
    }
    return *this;
}

ProjectFileReader::OpenFile::~OpenFile() {
    Close();
}

void ProjectFileReader::OpenFile::Close() {
    if (descriptor >= 0) {
        // Closing may change errno, which tells why a read failed.
        const int kept = errno;
        close(descriptor);
        errno = kept;
        descriptor = -1;
    }
}

ProjectFileReader::OpenFile ProjectFileReader::Open(const std::string& name) {
    if (!replacementReader) {
        return OpenOnDisk(name);
    }
    OpenFile file;
    file.replaced = true;
    file.replacementRead = replacementReader(name, file.replacementBytes);
    return file;
}

bool ProjectFileReader::ReadOpened(OpenFile& file, std::string& text) {
    std::string bytes;
    const bool read = ReadBytes(file, bytes);
    text = read ? ToStoredText(std::move(bytes)) : std::string();
    return read;
}

bool ProjectFileReader::Read(const std::string& name, std::string& bytes,
                             std::optional<FileIdentity>& identity) {
    OpenFile file = Open(name);
    identity = file.identity;
    return ReadBytes(file, bytes);
}

bool ProjectFileReader::ReadText(const std::string& name, std::string& text,
                                 std::optional<FileIdentity>& identity) {
    OpenFile file = Open(name);
    identity = file.identity;
    return ReadOpened(file, text);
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

ProjectFileReader::OpenFile ProjectFileReader::OpenOnDisk(const std::string& name) {
    OpenFile file;
    // The system cuts a name at its first NUL byte, which would read another file (`x` for an
    // include of "x<NUL>.h") under this file's name.
    if (name.find('\0') != std::string::npos) {
        file.error = ENOENT;
        return file;
    }
    // Opening a FIFO for reading waits for a writer unless it is opened without blocking; its
    // kind is then known before anything waits on it.
    file.descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.descriptor < 0) {
        file.error = errno;
        return file;
    }
    struct stat status {};
    const bool hasStatus = fstat(file.descriptor, &status) == 0;
    if (!hasStatus || !S_ISREG(status.st_mode)) {
        // A directory is no text; a FIFO or a device has no end to read to, and the system's
        // answer for a file that offers no such reading is ENXIO.
        file.error = !hasStatus ? errno : S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
        file.Close();
        return file;
    }
    file.identity = FileIdentity::Of(status);
    file.size = static_cast<std::size_t>(status.st_size);
    return file;
}

bool ProjectFileReader::ReadBytes(OpenFile& file, std::string& bytes) {
    if (file.replaced) {
        bytes = std::move(file.replacementBytes);
        return file.replacementRead;
    }
    if (file.descriptor < 0) {
        errno = file.error;
        return false;
    }
    const bool read = ReadToEnd(file.descriptor, file.size, bytes);
    file.Close();
    return read;
}

bool ProjectFileReader::ReadToEnd(const int descriptor, const std::size_t expected,
                                  std::string& bytes) {
    // Asked first without throwing: some allocators end the process on a failed throwing
    // allocation instead of reporting it, and a file too large to hold must end the run with its
    // own message. A small file is not asked for: a process that cannot hold it has no room left
    // to tell anything, and most project files are small, so the trial would double their
    // allocations.
    constexpr std::size_t trialFrom = std::size_t{1} << 20;
    if (expected >= trialFrom) {
        void* const room = ::operator new(expected + 1, std::nothrow);
        if (room == nullptr) {
            throw std::bad_alloc();
        }
        ::operator delete(room);
    }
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
        // As long as its status told, in reads that stopped short of the room left: that is the
        // end, and one more read would only say so.
        if (size == expected) {
            break;
        }
    }
    bytes.resize(size);
    return true;
}
