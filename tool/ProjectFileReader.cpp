#include "ProjectFileReader.h"

#include <cerrno>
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

void ProjectFileReader::Replace(ReadFunction replacement) {
    replacementReader = std::move(replacement);
}

bool ProjectFileReader::ReadFromDisk(const std::string& name, std::string& bytes,
                                     std::optional<FileIdentity>& identity) {
    // The system cuts a name at its first NUL byte, which would read another file (`x` for an
    // include of "x<NUL>.h") under this file's name.
    if (name.find('\0') != std::string::npos) {
        return false;
    }
    const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // Sized from the file's status, the text is read straight into place in one call: a
    // regular file gives less than asked only at its end, and asked for one byte more than its
    // size, it tells that end in the same call. A file that grows meanwhile is read on.
    struct stat status {};
    const bool hasStatus = fstat(descriptor, &status) == 0;
    const bool isRegular = hasStatus && S_ISREG(status.st_mode);
    if (hasStatus) {
        identity = FileIdentity::Of(status);
    }
    const std::size_t expected =
        hasStatus && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    bytes.resize(expected + 1);
    std::size_t size = 0;
    bool failed = false;
    while (true) {
        if (size == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t count = read(descriptor, &bytes[size], bytes.size() - size);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A directory opens like a file; only a failed read tells it apart from an empty file.
        if (count < 0) {
            failed = true;
            break;
        }
        if (count == 0) {
            break;
        }
        size += static_cast<std::size_t>(count);
        if (isRegular && size < bytes.size()) {
            break;
        }
    }
    close(descriptor);
    bytes.resize(size);
    return !failed;
}
