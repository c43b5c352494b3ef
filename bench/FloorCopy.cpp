// unifold-bench-floor: the least any merger must do, timed as the benchmark's floor.
//
// usage: unifold-bench-floor LIST HEADER_OUT SOURCE_OUT
// LIST holds file names, each ended by a NUL byte (as for `wc --files0-from`). Every file is read
// once with open, fstat and read into one reused buffer, and its bytes are written to HEADER_OUT
// when its name ends in a header extension, else to SOURCE_OUT. Single-threaded, no parsing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool FloorWriteAll(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t count = write(descriptor, bytes, size);
        if (count <= 0)
            return false;
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// Reads the whole file into buffer[0, size); false when it cannot be opened or read.
bool FloorReadFile(const char* name, std::vector<char>& buffer, std::size_t& size) {
    const int descriptor = open(name, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 &&
        static_cast<std::size_t>(status.st_size) >= buffer.size())
        buffer.resize(static_cast<std::size_t>(status.st_size) + 1);
    size = 0;
    ssize_t count = 0;
    while ((count = read(descriptor, buffer.data() + size, buffer.size() - size)) > 0) {
        size += static_cast<std::size_t>(count);
        if (size == buffer.size())
            buffer.resize(buffer.size() * 2);
    }
    close(descriptor);
    return count == 0;
}

bool FloorIsHeader(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string extension = name.substr(dot + 1);
    return extension == "h" || extension == "hpp" || extension == "hxx" || extension == "h++";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: unifold-bench-floor LIST HEADER_OUT SOURCE_OUT\n");
        return 2;
    }
    std::vector<char> list(1 << 16);
    std::size_t listSize = 0;
    std::vector<char> buffer(1 << 16);
    std::size_t size = 0;
    const int header = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int source = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (!FloorReadFile(argv[1], list, listSize) || header < 0 || source < 0) {
        std::fprintf(stderr, "unifold-bench-floor: cannot read %s or create the outputs\n",
                     argv[1]);
        return 1;
    }
    for (std::size_t start = 0; start < listSize;) {
        std::size_t end = start;
        while (end < listSize && list[end] != '\0')
            ++end;
        const std::string name(list.data() + start, end - start);
        start = end + 1;
        if (!FloorReadFile(name.c_str(), buffer, size) ||
            !FloorWriteAll(FloorIsHeader(name) ? header : source, buffer.data(), size)) {
            std::fprintf(stderr, "unifold-bench-floor: cannot copy %s\n", name.c_str());
            return 1;
        }
    }
    return close(header) == 0 && close(source) == 0 ? 0 : 1;
}
