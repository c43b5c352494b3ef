#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

#include "../ScratchDirectory.h"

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

/// What a test does around a child besides starting it.
struct ProcessHooks {
    /// Runs in the child right before it starts the program, after its streams are set up:
    /// limits, signal dispositions, another standard output. Async-signal-safe calls only.
    void (*inChild)() = nullptr;
    /// Runs in the parent once the child is started, before it is waited for.
    std::function<void(pid_t child)> whileRunning;
};

/// Runs words[0] with the arguments words[1..] in workingDirectory, without a shell, with
/// standard input empty and both output streams captured as asked. The program is searched on
/// PATH when its name holds no '/'. A program that cannot be started ends with status 127.
ProcessResult RunProcess(const std::vector<std::string>& words,
                         const std::filesystem::path& workingDirectory,
                         StreamCapture capture = StreamCapture::Separate,
                         const ProcessHooks& hooks = {});

/// The whole content of a file, or the empty string when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

/// Files by '/'-separated name below a directory, with their bytes.
using Files = std::map<std::string, std::string>;

/// The regular files below root (hidden ones too); links are not followed, and a missing root
/// has none.
Files RegularFiles(const std::filesystem::path& root);

/// Writes every file of tree below root, making its folders; a name ending in '/' is an empty
/// directory.
void WriteTree(const std::filesystem::path& root, const Files& tree);

/// The Unifold binary under test: $UNIFOLD_BINARY when set, else the one this build made.
std::filesystem::path BinaryUnderTest();
