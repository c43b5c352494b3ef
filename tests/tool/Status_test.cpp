#include "Status.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Shown {
    std::string out;
    std::string err;
};

/// What a console status prints for one line of each kind, stream by stream.
Shown ShownByConsole(const bool verbose) {
    ConsoleStatus status(verbose);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    status.Info("progress");
    status.Warning("warning");
    status.Error("fatal\nsecond line");
    return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

} // namespace

TEST(ConsoleStatus, ShowsProgressOnlyWhenVerboseAndTheRestAlways) {
    const Shown verbose = ShownByConsole(true);
    EXPECT_EQ(verbose.out, "progress\n");
    EXPECT_EQ(verbose.err, "warning\nfatal\nsecond line\n");

    const Shown quiet = ShownByConsole(false);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "warning\nfatal\nsecond line\n");
}

/// Every line it is told, in one text, marked with its kind: shows the order across kinds.
class InterleavedStatus final : public Status {
public:
    void Info(const std::string& line) override { lines += "I " + line + "\n"; }
    void Warning(const std::string& line) override { lines += "W " + line + "\n"; }
    void Error(const std::string& line) override { lines += "E " + line + "\n"; }
    std::string lines;
};

TEST(QueuedStatus, PassesOnEveryLineInTheOrderItCameAndThenHoldsNone) {
    QueuedStatus queued;
    queued.Info("one");
    queued.Warning("two");
    queued.Info("three");
    queued.Error("four");
    InterleavedStatus first;
    queued.PassOn(first);
    EXPECT_EQ(first.lines, "I one\nW two\nI three\nE four\n");
    InterleavedStatus second;
    queued.PassOn(second);
    EXPECT_EQ(second.lines, "");
}
