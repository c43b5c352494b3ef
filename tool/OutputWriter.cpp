#include "OutputWriter.h"

#include <fstream>

#include <sys/stat.h>

OutputWriter::Result OutputWriter::Write(const std::string& name, const std::string& content) {
    std::ofstream file(name, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file.good()) {
        return Result::OpenFailed;
    }
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    return file.fail() ? Result::WriteFailed : Result::Written;
}

bool OutputWriter::IsSameFile(const std::string& first, const std::string& second) {
    struct stat firstStat {};
    struct stat secondStat {};
    if (stat(first.c_str(), &firstStat) != 0 || stat(second.c_str(), &secondStat) != 0) {
        return false;
    }
    return firstStat.st_dev == secondStat.st_dev && firstStat.st_ino == secondStat.st_ino;
}
