/*
 * Starts programs for the end-to-end tests and carries files in and out of their directories.
 * RunProcess forks, points the child's streams at a scratch directory and waits; it then reads the
 * captured output back with ReadFileBytes, which RegularFiles also uses to turn a tree into a map.
 * WriteTree goes the other way and lays such a map out on disk. The child reports its own setup
 * failures through exit status 127, since it cannot throw to the parent.
 */
#include "ProcessRunner.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

Files RegularFiles(const fs::path& root) {
    Files files;
    if (!fs::exists(root)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // is_regular_file follows a link to its target, so a link to a file would be listed
        // without the second test.
        if (entry.is_regular_file() && !entry.is_symlink()) {
            files[fs::relative(entry.path(), root).generic_string()] = ReadFileBytes(entry.path());
        }
    }
    return files;
}

void WriteTree(const fs::path& root, const Files& tree) {
    for (const auto& [name, bytes] : tree) {
        const fs::path path = root / name;
        if (!name.empty() && name.back() == '/') {
            fs::create_directories(path);
            continue;
        }
        // An output stream creates the file but not its folders.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

fs::path BinaryUnderTest() {
    const char* const chosen = std::getenv("UNIFOLD_BINARY");
    // A variable that is set but empty counts as unset.
    const fs::path binary =
        (chosen != nullptr && *chosen != '\0') ? chosen : UNIFOLD_DEFAULT_BINARY;
    // The child changes its directory before it starts the binary.
    return fs::absolute(binary);
}

ProcessResult RunProcess(const std::vector<std::string>& words, const fs::path& workingDirectory,
                         const StreamCapture capture, const ProcessHooks& hooks) {
    const ScratchDirectory captureDirectory("capture");
    const fs::path outPath = captureDirectory.Path() / "stdout";
    const fs::path errPath = captureDirectory.Path() / "stderr";
    const bool joined = capture == StreamCapture::Joined;

    // The array borrows the characters of words and is built before the fork, because the child
    // must not allocate memory.
    std::vector<char*> argv;
    for (const std::string& word : words) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on: the parent may hold locks.
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A duplicate shares the file offset, so joined writes keep their order.
        const int err =
            joined ? dup(out) : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0 || chdir(workingDirectory.c_str()) != 0) {
            _exit(127);
        }
        if (hooks.inChild != nullptr) {
            hooks.inChild();
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }

    if (hooks.whileRunning) {
        hooks.whileRunning(child);
    }
    int waitStatus = 0;
    // A signal handler in the parent can interrupt the wait, which says nothing about the child,
    // so EINTR waits again.
    while (waitpid(child, &waitStatus, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
    }
    ProcessResult result;
    // A child killed by signal 9 gives 128 + 9 = 137.
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    result.standardOutput = ReadFileBytes(outPath);
    if (!joined) {
        result.standardError = ReadFileBytes(errPath);
    }
    return result;
}
