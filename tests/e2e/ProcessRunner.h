#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What a finished child process left behind.
struct ProcessResult {
    /// The exit status as a shell sees it (0 to 255); 128 + signal number when killed.
    int status = -1;
    std::string standardOutput;
    std::string standardError;
};

/// How the two output streams of a child are captured.
enum class StreamCapture {
    /// Each stream on its own.
    Separate,
    /// Both streams into standardOutput, in the order the child wrote them; standardError stays
    /// empty.
    Joined,
};

/// Runs words[0] with the arguments words[1..] in workingDirectory, without a shell, with
/// standard input empty and both output streams captured as asked. The program is searched on
/// PATH when its name holds no '/'. A program that cannot be started ends with status 127.
ProcessResult RunProcess(const std::vector<std::string>& words,
                         const std::filesystem::path& workingDirectory,
                         StreamCapture capture = StreamCapture::Separate);

/// The whole content of a file, or the empty string when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

/// The Unifold binary under test: $UNIFOLD_BINARY when set, else the one this build made.
std::filesystem::path BinaryUnderTest();

/// A fresh directory under the system's temporary directory, removed when this object dies.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& label);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
