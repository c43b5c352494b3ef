/*
 * Classifies files by looking their extension up in two static sets, which must be filled before
 * loading starts, since FileDictionary refuses an unregistered extension.
 */
#include "FileExtensions.h"

std::unordered_set<std::string> FileExtensions::extensionsHeader;
std::unordered_set<std::string> FileExtensions::extensionsSource;

void FileExtensions::RegisterHeaderExtension(const std::string& extension) {
    extensionsHeader.insert(extension);
}

void FileExtensions::RegisterSourceExtension(const std::string& extension) {
    extensionsSource.insert(extension);
}

FILE_TYPE FileExtensions::GetFiletypeByExtension(const std::string& extension) {
    if (extensionsHeader.count(extension) != 0) {
        return HEADER;
    }
    if (extensionsSource.count(extension) != 0) {
        return SOURCE;
    }
    return UNKNOWN;
}

std::string FileExtensions::WithoutLeadingDot(const std::string& word) {
    // Only one dot goes: "..h" gives ".h". The empty check comes first because front() needs a
    // character.
    return !word.empty() && word.front() == '.' ? word.substr(1) : word;
}

void FileExtensions::Free() {
    extensionsHeader.clear();
    extensionsSource.clear();
}
