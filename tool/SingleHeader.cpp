/*
 * Puts a library's header and sources into one text: `Merge` appends the merged header first and
 * the sources after it inside an `#ifdef`. The macro is an argument of `Merge`, which writes it as
 * given and does not derive it.
 */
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
    // With "3d-math.h" the loop gives "3D_MATH" and the result is "_3D_MATH_IMPLEMENTATION".
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up become '_' whatever the locale calls a letter.
        macro +=
            std::isalnum(byte) != 0 && byte < 0x80 ? static_cast<char>(std::toupper(byte)) : '_';
    }
    if (!macro.empty() && std::isdigit(static_cast<unsigned char>(macro.front())) != 0) {
        macro.insert(macro.begin(), '_');
    }
    return macro + "_IMPLEMENTATION";
}

void SingleHeader::Merge(OutputText& merged, const bool sourcemap, Status& status,
                         const bool lineDirectives, const std::string& macro) {
    Merger::MergeHeaderFile(merged, sourcemap, status, lineDirectives);
    merged.Append("#ifdef " + macro + "\n");
    Merger::MergeSourceFiles(merged, sourcemap, lineDirectives);
    merged.Append("#endif /* " + macro + " */\n");
}
