/*
 * Checks the value's spelling first and asks the file system only about one that passes.
 */
#include "OutputName.h"

#include "OutputWriter.h"

bool OutputName::CanNameOutputs(const std::string& value) {
    if (value.empty() || value.back() == '/' ||
        value.find_first_of("\"\\\n\r") != std::string::npos) {
        return false;
    }
    const std::size_t slash = value.rfind('/');
    // `out/..` gives `..` and fails, while `..x` goes on.
    const std::string lastSegment = slash == std::string::npos ? value : value.substr(slash + 1);
    if (lastSegment == "." || lastSegment == "..") {
        return false;
    }
    return !OutputWriter::IsDirectory(value);
}
