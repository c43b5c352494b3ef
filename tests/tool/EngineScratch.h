#pragma once

#include "FileDictionary.h"
#include "FileExtensions.h"
#include "FileLoader.h"
#include "IncludeCuller.h"
#include "ProjectFileReader.h"
#include "Status.h"

#include "../ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// A fresh temporary working directory with empty engine registries and the default extensions;
/// key texts are relative to the working directory, so tests write their trees here. `status`
/// keeps what the stages report.
class EngineScratch : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        for (const char* extension : {"h", "hpp", "h++", "hxx"}) {
            FileExtensions::RegisterHeaderExtension(extension);
        }
        for (const char* extension : {"c", "cpp", "c++", "cxx"}) {
            FileExtensions::RegisterSourceExtension(extension);
        }
    }

    void TearDown() override { ResetEngine(); }

    /// Writes `bytes` to `name` (relative to the scratch directory), creating its folders.
    static void Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path(name);
        if (path.has_parent_path()) {
            std::filesystem::create_directories(path.parent_path());
        }
        std::ofstream stream(path, std::ios::binary);
        stream << bytes;
    }

    /// Serves project files from `tree` (name to bytes) instead of the disk; names not in it
    /// cannot be read.
    static void ServeFromMemory(std::map<std::string, std::string> tree) {
        ProjectFileReader::Replace(
            [tree = std::move(tree)](const std::string& name, std::string& bytes) {
                const auto found = tree.find(name);
                if (found == tree.end()) {
                    return false;
                }
                bytes = found->second;
                return true;
            });
    }

private:
    static void ResetEngine() {
        FileDictionary::Free();
        FileDictionary::KeepTextsAsRead(true);
        FileExtensions::Free();
        IncludeCuller::KeepLineOrigins(true);
        ProjectFileReader::Replace(nullptr);
    }

    const ScratchDirectory scratch{"engine"};
    const WorkingDirectory inScratch{scratch.Path()};

protected:
    RecordingStatus status;
};

/// The message of the runtime error `action` throws, or "" when it throws none.
template <typename Action>
std::string RuntimeErrorMessageOf(Action action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

/// The key texts of `files`, in their order.
template <typename FileType>
std::vector<std::string> KeyTexts(const std::vector<std::shared_ptr<FileType>>& files) {
    std::vector<std::string> keys;
    for (const auto& file : files) {
        keys.push_back(file->path.ToString('/'));
    }
    return keys;
}
