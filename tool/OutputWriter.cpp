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

std::optional<FileIdentity> OutputWriter::IdentityOf(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity::Of(status);
}
