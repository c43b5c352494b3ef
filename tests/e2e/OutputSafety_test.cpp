#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ProcessRunner.h"

namespace fs = std::filesystem;

// Runs that fail or end early while the outputs are written: a full disk, an output that cannot
// be written, an interrupt, standard output that cannot take the text. Each case names every
// regular file the working directory holds afterwards, so that a half-written output or a
// temporary file left behind fails it, and the exact standard error.
namespace {

const std::string fatal = "[Module: Main] Fatal error: '";

/// A project of a header and a source whose merged source is about `size` bytes long, with
/// the outputs of an earlier run beside it.
Files ProjectWithOldOutputs(const std::size_t size = 100) {
    return {{"a.h", "int answer();\n"},
            {"a.cpp",
             "#include \"a.h\"\nint answer() { return 42; }\n// " + std::string(size, 'x') + "\n"},
            {"out.h", "// the header of the last run\n"},
            {"out.cpp", "// the source of the last run\n"}};
}

/// The tree of `ProjectWithOldOutputs` with the outputs this run writes over it.
Files NewOutputsOf(const std::size_t size = 100) {
    Files files = ProjectWithOldOutputs(size);
    files["out.h"] = "#pragma once\n\n/*** ./a.h ***/\n\nint answer();\n";
    files["out.cpp"] =
        "#include \"out.h\"\n\n/*** ./a.cpp ***/\n\nint answer() { return 42; }\n// " +
        std::string(size, 'x') + "\n\n";
    return files;
}

// What the child does to itself before it starts the tool; async-signal-safe calls only.
void StandardOutputIntoAFullDevice() {
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, STDOUT_FILENO);
}

void ClosedPipeAsStandardOutput() {
    int ends[2];
    if (pipe(ends) == 0) {
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
    }
}

void StandardOutputIntoAPipeClosedEarlyWithSigpipeIgnored() {
    ClosedPipeAsStandardOutput();
    signal(SIGPIPE, SIG_IGN);
}

void StandardOutputIntoAPipeClosedEarly() {
    ClosedPipeAsStandardOutput();
    signal(SIGPIPE, SIG_DFL);
}

void StandardOutputClosed() {
    close(STDOUT_FILENO);
}

// A quota as a file size limit: beyond it a write fails with EFBIG once SIGXFSZ is ignored.
void FilesLimitedTo16KiB() {
    const struct rlimit limit { 16384, 16384 };
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
}

/// Where the case runs.
enum class Place {
    /// A scratch directory.
    Plain,
    /// A file system of 64 KiB of its own, which the project almost fills.
    SmallDisk,
};

struct SafetyCase {
    const char* name;
    Files tree;
    std::vector<std::string> arguments;
    int status;
    std::string standardError;
    /// Every regular file of the working directory after the run.
    Files after;
    void (*inChild)() = nullptr;
    Place place = Place::Plain;
    /// The standard error of the same run with a working standard output goes in front of
    /// `standardError`.
    bool afterTheUsualErrors = false;
};

const std::vector<SafetyCase>& Cases() {
    static const std::vector<SafetyCase> cases = {
        {"FullDiskKeepsTheLastRunsOutputs",
         ProjectWithOldOutputs(40000),
         {"--in", "a.cpp"},
         255,
         fatal + "Unable to write file: ./out.cpp: No space left on device'\n",
         ProjectWithOldOutputs(40000),
         nullptr,
         Place::SmallDisk},
        {"QuotaReachedByTheSourceKeepsTheHeaderToo",
         ProjectWithOldOutputs(20000),
         {"--in", "a.cpp"},
         255,
         fatal + "Unable to write file: ./out.cpp: File too large'\n",
         ProjectWithOldOutputs(20000),
         FilesLimitedTo16KiB},
        {"SourceThatCannotBeOpenedKeepsTheHeader",
         [] {
             Files tree = ProjectWithOldOutputs();
             tree.erase("out.cpp");
             tree["out.cpp/"] = "";
             return tree;
         }(),
         {"--in", "a.cpp"},
         255,
         "[Module:Main] Fatal error: Unable to open file to write file: './out.cpp'.\n",
         [] {
             Files files = ProjectWithOldOutputs();
             files.erase("out.cpp");
             return files;
         }()},
        {"SuccessfulRunReplacesBothOutputs",
         ProjectWithOldOutputs(),
         {"--in", "a.cpp"},
         0,
         "",
         NewOutputsOf()},
        {"DumpIntoAFullDeviceReplacesNothing",
         ProjectWithOldOutputs(),
         {"--in", "a.cpp", "--stdout"},
         255,
         fatal + "Unable to write to standard output: No space left on device'\n",
         ProjectWithOldOutputs(),
         StandardOutputIntoAFullDevice},
        {"DumpIntoAPipeClosedEarlyReplacesNothing",
         ProjectWithOldOutputs(),
         {"--in", "a.cpp", "--stdout"},
         255,
         fatal + "Unable to write to standard output: Broken pipe'\n",
         ProjectWithOldOutputs(),
         StandardOutputIntoAPipeClosedEarlyWithSigpipeIgnored},
        {"DumpIntoAPipeClosedEarlyEndsAsCatDoes",
         ProjectWithOldOutputs(),
         {"--in", "a.cpp", "--stdout"},
         128 + SIGPIPE,
         "",
         ProjectWithOldOutputs(),
         StandardOutputIntoAPipeClosedEarly},
        {"DumpIntoAClosedStandardOutputReplacesNothing",
         ProjectWithOldOutputs(),
         {"--in", "a.cpp", "--stdout"},
         255,
         fatal + "Unable to write to standard output: Bad file descriptor'\n",
         ProjectWithOldOutputs(),
         StandardOutputClosed},
        {"ClosedStandardOutputThatNothingIsWrittenToIsNoFailure",
         ProjectWithOldOutputs(),
         {"--in", "a.cpp"},
         0,
         "",
         NewOutputsOf(),
         StandardOutputClosed},
        {"VerboseIntoAFullDeviceReplacesNothing",
         ProjectWithOldOutputs(),
         {"--in", "a.cpp", "--verbose"},
         255,
         fatal + "Unable to write to standard output: No space left on device'\n",
         ProjectWithOldOutputs(),
         StandardOutputIntoAFullDevice},
        {"LocReportIntoAFullDeviceFailsAfterTheOutputs",
         ProjectWithOldOutputs(),
         {"--in", "a.cpp", "--loc"},
         255,
         fatal + "Unable to write to standard output: No space left on device'\n",
         NewOutputsOf(),
         StandardOutputIntoAFullDevice},
        {"VersionIntoAFullDevice",
         {},
         {"--in", "a.cpp", "--version"},
         255,
         fatal + "Unable to write to standard output: No space left on device'\n",
         {},
         StandardOutputIntoAFullDevice},
        {"HelpIntoAFullDevice",
         {},
         {"--help"},
         255,
         fatal + "Unable to write to standard output: No space left on device'\n",
         {},
         StandardOutputIntoAFullDevice},
        {"ArgumentErrorWithItsHelpIntoAFullDevice",
         {},
         {"--out", "x"},
         255,
         fatal + "Unable to write to standard output: No space left on device'\n",
         {},
         StandardOutputIntoAFullDevice,
         Place::Plain,
         true},
    };
    return cases;
}

/// A file system of its own mounted over a directory while it lives, when the machine allows.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& where) : path(where) {
        fs::create_directory(path);
        mounted = mount("unifold-small-disk", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                        "size=64k") == 0;
        error = errno;
    }
    ~SmallDisk() {
        if (mounted) {
            umount(path.c_str());
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted = false;
    int error = 0;

private:
    fs::path path;
};

std::vector<std::string> WordsOf(const SafetyCase& safety) {
    std::vector<std::string> words{BinaryUnderTest().string()};
    words.insert(words.end(), safety.arguments.begin(), safety.arguments.end());
    return words;
}

class OutputSafety : public testing::TestWithParam<std::size_t> {};

TEST_P(OutputSafety, LeavesEveryFileWholeAndTellsWhy) {
    const SafetyCase& safety = Cases()[GetParam()];
    const ScratchDirectory scratch(safety.name);
    fs::path run = scratch.Path();
    std::unique_ptr<SmallDisk> disk;
    if (safety.place == Place::SmallDisk) {
        run /= "disk";
        disk = std::make_unique<SmallDisk>(run);
        if (!disk->mounted) {
            GTEST_SKIP() << "no small file system can be mounted here: "
                         << std::strerror(disk->error);
        }
    }
    WriteTree(run, safety.tree);
    std::string usualErrors;
    if (safety.afterTheUsualErrors) {
        usualErrors = RunProcess(WordsOf(safety), run).standardError;
    }
    ProcessHooks hooks;
    hooks.inChild = safety.inChild;
    const ProcessResult result = RunProcess(WordsOf(safety), run, StreamCapture::Separate, hooks);
    EXPECT_EQ(result.status, safety.status);
    EXPECT_EQ(result.standardError, usualErrors + safety.standardError);
    EXPECT_EQ(RegularFiles(run), safety.after);
}

std::string NameOf(const testing::TestParamInfo<std::size_t>& info) {
    return Cases()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputSafety, testing::Range<std::size_t>(0, Cases().size()),
                         NameOf);

/// Whether a hidden temporary output file exists in the directory.
bool HasTemporaryFile(const fs::path& directory) {
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().find(".unifold-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// Sends the signal as soon as the first temporary file appears.
std::function<void(pid_t)> InterruptOnceWriting(const fs::path& run, const int signalNumber) {
    return [run, signalNumber](const pid_t child) {
        while (!HasTemporaryFile(run)) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        kill(child, signalNumber);
    };
}

// The header is staged and the source goes to a FIFO that nobody reads, so the run waits in the
// middle of writing for as long as it takes the signal to come.
TEST(OutputSafetyInterrupt, InterruptWhileWaitingToWriteRemovesTheTemporaryFiles) {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        const ScratchDirectory run("interrupt-waiting");
        WriteTree(run.Path(), ProjectWithOldOutputs());
        fs::remove(run.Path() / "out.cpp");
        ASSERT_EQ(mkfifo((run.Path() / "pipe").c_str(), 0644), 0);
        fs::create_symlink("pipe", run.Path() / "out.cpp");
        ProcessHooks hooks;
        hooks.whileRunning = InterruptOnceWriting(run.Path(), signalNumber);
        const ProcessResult result = RunProcess({BinaryUnderTest().string(), "--in", "a.cpp"},
                                                run.Path(), StreamCapture::Separate, hooks);
        EXPECT_EQ(result.status, 128 + signalNumber);
        EXPECT_EQ(result.standardError, "");
        Files expected = ProjectWithOldOutputs();
        expected.erase("out.cpp");
        EXPECT_EQ(RegularFiles(run.Path()), expected) << signalNumber;
    }
}

// A project large enough that writing it takes a while; the signal comes once the first
// temporary file appears.
TEST(OutputSafetyInterrupt, InterruptWhileWritingALargeProjectKeepsTheLastRunsOutputs) {
    constexpr std::size_t size = std::size_t{96} << 20;
    const ScratchDirectory run("interrupt-writing");
    WriteTree(run.Path(), ProjectWithOldOutputs(size));
    ProcessHooks hooks;
    hooks.whileRunning = InterruptOnceWriting(run.Path(), SIGINT);
    const ProcessResult result = RunProcess({BinaryUnderTest().string(), "--in", "a.cpp"},
                                            run.Path(), StreamCapture::Separate, hooks);
    EXPECT_EQ(result.status, 128 + SIGINT);
    const Files after = RegularFiles(run.Path());
    // Compared without printing: the source is many megabytes long.
    EXPECT_TRUE(after == ProjectWithOldOutputs(size)) << after.size() << " files";
}

} // namespace
