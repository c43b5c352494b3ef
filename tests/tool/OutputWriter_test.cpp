/*
 * Runs OutputWriter on real files and compares the whole directory before and after. Outputs are
 * staged, either in one call or through Begin, Write and Finish, then Commit renames them into
 * place and Discard drops what is left. Failures and signals are brought about by a hook that is
 * told each step and output name and returns an errno value, or 0 to go on. The writer's staged
 * files and its hook are static state that outlives a test, so the fixture resets both.
 */
#include "EngineScratch.h"

#include "OutputWriter.h"
#include "TemporaryFiles.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Step = OutputWriter::Step;

/// Every entry below the working directory by name, with the bytes of each regular file and the
/// target of each link; what a failed or interrupted run must leave unchanged.
std::map<std::string, std::string> Entries() {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        const std::string name = entry.path().lexically_relative(".").generic_string();
        // The link test comes first because is_regular_file follows links: a link to a file would
        // otherwise be recorded by its target's bytes. Directories and devices get no entry of
        // their own.
        if (entry.is_symlink()) {
            entries[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            std::ifstream stream(entry.path(), std::ios::binary);
            entries[name] = std::string(std::istreambuf_iterator<char>(stream), {});
        }
    }
    return entries;
}

/// Stages both outputs and commits them as the driver does; the first failure, after which
/// every staged file is discarded.
OutputWriter::Result WritePair(const std::string& header, const std::string& source) {
    // The header is staged and renamed before the source, an order that the expected results of
    // the failure cases rely on.
    for (const auto& [name, text] : {std::pair<std::string, std::string>{"./out.h", header},
                                     std::pair<std::string, std::string>{"./out.cpp", source}}) {
        const OutputWriter::Result staged = OutputWriter::Stage(name, text);
        if (staged.failed) {
            OutputWriter::Discard();
            return staged;
        }
    }
    const OutputWriter::Result committed = OutputWriter::Commit();
    if (committed.failed) {
        OutputWriter::Discard();
    }
    return committed;
}

mode_t PermissionsOf(const std::string& name) {
    struct stat status {};
    EXPECT_EQ(stat(name.c_str(), &status), 0) << name;
    // The mask keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the
    // file type.
    return status.st_mode & 07777;
}

} // namespace

class OutputWriterTest : public EngineScratch {
protected:
    void TearDown() override {
        // The hook is cleared first, since the lambdas set by the tests capture locals of a test
        // body that has already returned. This also runs after a failed ASSERT, which leaves the
        // test early.
        OutputWriter::InjectFaults(nullptr);
        OutputWriter::Discard();
        EngineScratch::TearDown();
    }
};

TEST_F(OutputWriterTest, AFailedStepLeavesEveryFinalNameAsItWas) {
    struct Case {
        Step step;
        std::string failingName;
        int error;
    };
    // Rename is failed only for the header, the first of the two. A failure at the second rename
    // comes too late to leave both names untouched and has its own test below.
    const std::vector<Case> cases = {
        {Step::Create, "./out.h", EACCES},  {Step::Create, "./out.cpp", EMFILE},
        {Step::Write, "./out.h", ENOSPC},   {Step::Write, "./out.cpp", EDQUOT},
        {Step::Flush, "./out.cpp", EIO},    {Step::Close, "./out.h", EIO},
        {Step::Close, "./out.cpp", ENOSPC}, {Step::Rename, "./out.h", EXDEV},
    };
    for (const Case& c : cases) {
        // Both files are written again for each case, so that every round starts from the same old
        // contents.
        Write("out.h", "old header\n");
        Write("out.cpp", "old source\n");
        const std::map<std::string, std::string> before = Entries();
        OutputWriter::InjectFaults([&c](const Step step, const std::string& name) {
            return step == c.step && name == c.failingName ? c.error : 0;
        });
        const OutputWriter::Result result = WritePair("new header\n", "new source\n");
        ASSERT_TRUE(result.failed.has_value()) << c.failingName;
        EXPECT_EQ(*result.failed, c.step) << c.failingName;
        EXPECT_EQ(result.name, c.failingName);
        EXPECT_EQ(result.error, c.error) << c.failingName;
        // Comparing whole maps also catches a temporary file left behind, which would show up as
        // an extra entry.
        EXPECT_EQ(Entries(), before) << c.failingName;
    }
}

TEST_F(OutputWriterTest, AFailedRenameKeepsTheRenamesDoneBeforeIt) {
    Write("out.h", "old header\n");
    Write("out.cpp", "old source\n");
    // By the time this rename fails the header has been replaced, and Discard does not bring the
    // old one back.
    OutputWriter::InjectFaults([](const Step step, const std::string& name) {
        return step == Step::Rename && name == "./out.cpp" ? EIO : 0;
    });
    EXPECT_EQ(WritePair("new header\n", "new source\n").name, "./out.cpp");
    EXPECT_EQ(Entries(), (std::map<std::string, std::string>{{"out.h", "new header\n"},
                                                             {"out.cpp", "old source\n"}}));
}

TEST_F(OutputWriterTest, ReplacesBothOutputsKeepingTheirPermissions) {
    Write("out.h", "old header\n");
    // The old text is longer than the new, so any bytes remaining from it would show.
    Write("out.cpp", "old source with a longer text than the new one\n");
    fs::permissions("out.h", fs::perms(0640));
    fs::permissions("out.cpp", fs::perms(0755));
    EXPECT_FALSE(WritePair("new header\n", "").failed.has_value());
    EXPECT_EQ(Entries(),
              (std::map<std::string, std::string>{{"out.h", "new header\n"}, {"out.cpp", ""}}));
    EXPECT_EQ(PermissionsOf("out.h"), 0640u);
    EXPECT_EQ(PermissionsOf("out.cpp"), 0755u);
}

TEST_F(OutputWriterTest, AReplacedFileKeepsItsOwnerWhereTheSystemAllows) {
    // Changing a file's owner to another user needs privileges, so the setup below would fail for
    // an ordinary user.
    if (geteuid() != 0) {
        GTEST_SKIP() << "only a privileged run may keep another user's file theirs";
    }
    Write("out.h", "old header\n");
    ASSERT_EQ(chown("out.h", 1234, 5678), 0);
    EXPECT_FALSE(WritePair("new header\n", "new source\n").failed.has_value());
    struct stat owner {};
    ASSERT_EQ(stat("out.h", &owner), 0);
    EXPECT_EQ(owner.st_uid, 1234u);
    EXPECT_EQ(owner.st_gid, 5678u);
}

TEST_F(OutputWriterTest, NewOutputsGetTheUsualPermissions) {
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
        // An existing file would keep its own permissions, so each mask needs outputs that are not
        // there yet.
        fs::remove("out.h");
        fs::remove("out.cpp");
        const mode_t previous = umask(mask);
        const OutputWriter::Result result = WritePair("h\n", "s\n");
        // The mask belongs to the whole process, so it is restored before any expectation is
        // checked. As an example, 0666 under 022 gives 0644, and under 077 gives 0600.
        umask(previous);
        EXPECT_FALSE(result.failed.has_value());
        EXPECT_EQ(PermissionsOf("out.h"), 0666u & ~mask) << mask;
        EXPECT_EQ(PermissionsOf("out.cpp"), 0666u & ~mask) << mask;
    }
}

TEST_F(OutputWriterTest, ALinkStaysALinkAndItsFinalTargetIsReplaced) {
    Write("real/deep/out.h", "old header\n");
    // A relative target is resolved from the link's own directory, so out.h leads through
    // real/hop.h to real/deep/out.h. The link for the source dangles, and writing through it must
    // create its target.
    fs::create_symlink("deep/out.h", "real/hop.h");
    fs::create_symlink("real/hop.h", "out.h");
    fs::create_symlink("real/missing.cpp", "out.cpp");
    EXPECT_FALSE(WritePair("new header\n", "new source\n").failed.has_value());
    EXPECT_EQ(Entries(),
              (std::map<std::string, std::string>{{"out.h", "-> real/hop.h"},
                                                  {"out.cpp", "-> real/missing.cpp"},
                                                  {"real/hop.h", "-> deep/out.h"},
                                                  {"real/deep/out.h", "new header\n"},
                                                  {"real/missing.cpp", "new source\n"}}));
}

TEST_F(OutputWriterTest, TargetsThatCannotBeReplacedFailOrAreWrittenInPlace) {
    struct Case {
        std::string name;
        std::string target;
        // Empty where staging is expected to succeed.
        std::optional<Step> failed;
        int error;
    };
    fs::create_directory("dir.h");
    fs::create_symlink("loop.h", "loop.h");
    // A device cannot be replaced by a rename without losing the device or the link, so the text
    // goes straight into it. Every write to /dev/full fails with ENOSPC, while /dev/null accepts
    // all.
    fs::create_symlink("/dev/null", "null.h");
    fs::create_symlink("/dev/full", "full.h");
    const std::vector<Case> cases = {
        {"./null.h", "/dev/null", std::nullopt, 0},
        {"./full.h", "/dev/full", Step::Write, ENOSPC},
        {"./dir.h", "./dir.h", Step::Create, EISDIR},
        {"./loop.h", "./loop.h", Step::Create, ELOOP},
        {"./nodir/out.h", "./nodir/out.h", Step::Create, ENOENT},
        {"./" + std::string(256, 'o') + ".h", "", Step::Create, ENAMETOOLONG},
    };
    // Taken after the links are made, so that the comparison in each round shows they are still
    // links with the same targets.
    const std::map<std::string, std::string> before = Entries();
    for (const Case& c : cases) {
        const OutputWriter::Result staged = OutputWriter::Stage(c.name, "text\n");
        EXPECT_EQ(staged.failed, c.failed) << c.name;
        EXPECT_EQ(staged.error, c.error) << c.name;
        if (!staged.failed) {
            EXPECT_FALSE(OutputWriter::Commit().failed.has_value()) << c.name;
        }
        OutputWriter::Discard();
        EXPECT_EQ(Entries(), before) << c.name;
    }
}

// Each case runs in a child process, which the signal ends.
TEST_F(OutputWriterTest, AnInterruptRemovesEveryTemporaryFileAndEndsAsTheSignalDoes) {
    struct Case {
        int signalNumber;
        Step raisedBefore;
        const char* raisedFor;
        bool ignored;
        /// How the outputs end: as they were, or both new.
        bool replaced;
    };
    // An ignored signal must stay ignored, so that run finishes and replaces both outputs. In the
    // rename case both outputs are new as well, yet the process still ends by the signal.
    const std::vector<Case> cases = {
        {SIGINT, Step::Write, "./out.cpp", false, false},
        {SIGTERM, Step::Flush, "./out.h", false, false},
        {SIGHUP, Step::Close, "./out.cpp", false, false},
        {SIGINT, Step::Create, "./out.cpp", false, false},
        // Held back until the renames are done: both outputs are new, none half.
        {SIGINT, Step::Rename, "./out.h", false, true},
        {SIGHUP, Step::Write, "./out.cpp", true, true},
    };
    for (const Case& c : cases) {
        Write("out.h", "old header\n");
        Write("out.cpp", "old source\n");
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The disposition is set before RemoveOnInterrupt so that it is already in force when
            // that call runs. SIG_DFL is set explicitly because a child inherits ignored signals
            // from its parent.
            std::signal(c.signalNumber, c.ignored ? SIG_IGN : SIG_DFL);
            TemporaryFiles::RemoveOnInterrupt();
            OutputWriter::InjectFaults([&c](const Step step, const std::string& name) {
                if (step == c.raisedBefore && name == c.raisedFor) {
                    raise(c.signalNumber);
                }
                // Reached when the signal is ignored or held back; 0 lets the step go ahead as
                // usual.
                return 0;
            });
            // Unlike exit, _exit runs no exit handlers and flushes no stdio buffers copied from
            // the parent, so the child cannot repeat the test program's output.
            _exit(WritePair("new header\n", "new source\n").failed ? 1 : 0);
        }
        int waitStatus = 0;
        ASSERT_EQ(waitpid(child, &waitStatus, 0), child);
        if (c.ignored) {
            EXPECT_TRUE(WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0) << c.signalNumber;
        } else {
            // The child must die of the signal itself; an ordinary exit with an error code would
            // not pass.
            EXPECT_TRUE(WIFSIGNALED(waitStatus) && WTERMSIG(waitStatus) == c.signalNumber)
                << c.signalNumber << " before " << c.raisedFor;
        }
        const std::map<std::string, std::string> expected =
            c.replaced ? std::map<std::string, std::string>{{"out.h", "new header\n"},
                                                            {"out.cpp", "new source\n"}}
                       : std::map<std::string, std::string>{{"out.h", "old header\n"},
                                                            {"out.cpp", "old source\n"}};
        EXPECT_EQ(Entries(), expected) << c.signalNumber << " before " << c.raisedFor;
    }
}

TEST_F(OutputWriterTest, AnOutputWrittenInPartsReplacesNothingUntilTheCommit) {
    Write("out.h", "old header\n");
    OutputWriter::Begin("./out.h");
    for (const char* part : {"new ", "", "header", "\n"}) {
        OutputWriter::Write(part);
    }
    // Only out.h is looked up here, since a temporary file may exist beside it until the commit.
    // The full map is compared after that.
    EXPECT_EQ(Entries()["out.h"], "old header\n");
    EXPECT_FALSE(OutputWriter::Finish().failed.has_value());
    EXPECT_EQ(Entries()["out.h"], "old header\n");
    EXPECT_FALSE(OutputWriter::Commit().failed.has_value());
    EXPECT_EQ(Entries(), (std::map<std::string, std::string>{{"out.h", "new header\n"}}));
}

// Begin and Write are called without looking for a result; the first failure is kept and comes out
// of Finish. With Create failing, both writes still follow and must not change the step that is
// told.
TEST_F(OutputWriterTest, AFailureWhileWritingInPartsIsToldWhenTheOutputEnds) {
    struct Case {
        Step step;
        int error;
    };
    for (const Case& c : std::vector<Case>{{Step::Create, EACCES},
                                           {Step::Write, ENOSPC},
                                           {Step::Flush, EIO},
                                           {Step::Close, EDQUOT}}) {
        Write("out.h", "old header\n");
        const std::map<std::string, std::string> before = Entries();
        OutputWriter::InjectFaults(
            [&c](const Step step, const std::string&) { return step == c.step ? c.error : 0; });
        OutputWriter::Begin("./out.h");
        OutputWriter::Write("new ");
        OutputWriter::Write("header\n");
        const OutputWriter::Result result = OutputWriter::Finish();
        ASSERT_TRUE(result.failed.has_value());
        EXPECT_EQ(*result.failed, c.step);
        EXPECT_EQ(result.name, "./out.h");
        EXPECT_EQ(result.error, c.error);
        OutputWriter::Discard();
        EXPECT_EQ(Entries(), before);
        // The hook refers to the current case, so it is removed before the next round begins.
        OutputWriter::InjectFaults(nullptr);
    }
}

TEST_F(OutputWriterTest, AFullDeviceWrittenInPartsTellsTheWriteThatFailed) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    fs::create_symlink("/dev/full", "out.h");
    OutputWriter::Begin("./out.h");
    OutputWriter::Write("text\n");
    // A further write after the failing one must not hide it: the result still names Write and
    // ENOSPC, not a later step such as Close.
    OutputWriter::Write("more text\n");
    const OutputWriter::Result result = OutputWriter::Finish();
    ASSERT_TRUE(result.failed.has_value());
    EXPECT_EQ(*result.failed, Step::Write);
    EXPECT_EQ(result.error, ENOSPC);
}
