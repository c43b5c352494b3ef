#include "SingleHeader.h"

#include "Merger.h"

#include <cctype>

std::string SingleHeader::DefaultImplementationMacro(const Path& headerPath) {
    std::string name = headerPath.GetLocalFilename();
    const std::string extension = ".h";
    if (name.size() >= extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
        name.erase(name.size() - extension.size());
    }
    std::string macro;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        macro +=
            std::isalnum(byte) != 0 && byte < 0x80 ? static_cast<char>(std::toupper(byte)) : '_';
    }
    if (!macro.empty() && std::isdigit(static_cast<unsigned char>(macro.front())) != 0) {
        macro.insert(macro.begin(), '_');
    }
    return macro + "_IMPLEMENTATION";
}

std::string SingleHeader::Merge(const bool sourcemap, Status& status, const bool lineDirectives,
                                const std::string& macro) {
    std::string merged = Merger::MergeHeaderFile(sourcemap, status, lineDirectives);
    merged += "#ifdef " + macro + "\n";
    merged += Merger::MergeSourceFiles(sourcemap, lineDirectives);
    merged += "#endif /* " + macro + " */\n";
    return merged;
}
