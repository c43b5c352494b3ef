#include "ProjectFileReader.h"

#include <fstream>
#include <utility>

ProjectFileReader::ReadFunction ProjectFileReader::replacementReader;

bool ProjectFileReader::Read(const std::string& name, std::string& bytes) {
    if (replacementReader) {
        return replacementReader(name, bytes);
    }
    return ReadFromDisk(name, bytes);
}

void ProjectFileReader::Replace(ReadFunction replacement) {
    replacementReader = std::move(replacement);
}

bool ProjectFileReader::ReadFromDisk(const std::string& name, std::string& bytes) {
    // The system cuts a name at its first NUL byte, which would read another file (`x` for an
    // include of "x<NUL>.h") under this file's name.
    if (name.find('\0') != std::string::npos) {
        return false;
    }
    std::ifstream stream(name, std::ios::in | std::ios::binary);
    if (!stream.good()) {
        return false;
    }
    bytes.clear();
    char buffer[1 << 16];
    // A directory opens like a file on some systems; only a failed read tells it apart from an
    // empty file, so the bad state is checked after every chunk.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
    }
    return !stream.bad();
}
