#pragma once

#include <string>
#include <utility>
#include <vector>

/// Where a run reports how it goes: progress lines, warnings and fatal lines, each given whole and
/// without its line end. Stages report here instead of writing to the standard streams, so that a
/// test can read what a stage said.
class Status {
public:
    Status() = default;
    Status(const Status&) = default;
    Status& operator=(const Status&) = default;
    virtual ~Status() = default;

    /// A progress line, shown only when the run is verbose.
    virtual void Info(const std::string& line) = 0;
    /// Whether progress lines are read at all: a stage that reports every file builds the line
    /// only then, so that a quiet run pays nothing per file for them.
    virtual bool TakesInfo() const { return true; }
    /// Something the run works around; it goes on.
    virtual void Warning(const std::string& line) = 0;
    /// The reason the run ends; the caller ends it after this.
    virtual void Error(const std::string& line) = 0;
};

/// The terminal: progress lines on standard output when verbose, warnings and fatal lines on
/// standard error; every line is flushed as it is written, so the two streams interleave in the
/// order the run reported.
class ConsoleStatus final : public Status {
public:
    explicit ConsoleStatus(bool verbose);

    void Info(const std::string& line) override;
    bool TakesInfo() const override { return showsProgress; }
    void Warning(const std::string& line) override;
    void Error(const std::string& line) override;

private:
    bool showsProgress;
};

/// Keeps what it is told, every line with its line end, one text per kind: for callers that show
/// the lines later or not at all (tests, fuzzing).
class RecordingStatus final : public Status {
public:
    void Info(const std::string& line) override;
    void Warning(const std::string& line) override;
    void Error(const std::string& line) override;

    const std::string& Infos() const { return infos; }
    const std::string& Warnings() const { return warnings; }
    const std::string& Errors() const { return errors; }

private:
    std::string infos;
    std::string warnings;
    std::string errors;
};

/// Keeps what it is told, in order, until `PassOn` tells it to another status: for work done on
/// another thread, whose lines must reach the run's status in the order one thread gives them.
class QueuedStatus final : public Status {
public:
    void Info(const std::string& line) override;
    void Warning(const std::string& line) override;
    void Error(const std::string& line) override;

    /// Tells `to` every line kept, in the order they came, and forgets them.
    void PassOn(Status& to);

private:
    enum class Kind : unsigned char { Info, Warning, Error };
    std::vector<std::pair<Kind, std::string>> lines;
};
