#pragma once

#include <csignal>
#include <cstddef>
#include <string>

#include <limits.h>

/// The temporary files of a run that are not yet renamed into place, in a fixed table that a
/// signal handler can walk: on SIGINT, SIGTERM or SIGHUP they are removed and the process then
/// ends as the signal ends it.
class TemporaryFiles {
public:
    /// How many temporary files can exist at once.
    static constexpr std::size_t capacity = 64;

    /// Creates a new empty file from `pattern`, whose name ends in "XXXXXX" (as `mkstemp` takes
    /// it), and records it; `name` receives the name made. The descriptor, or -1 with `errno`
    /// set (EMFILE when the table is full, ENAMETOOLONG for a name it cannot hold).
    static int Create(const std::string& pattern, std::string& name);

    /// Renames the recorded file `name` onto `target` and forgets it; 0, or -1 with `errno` set
    /// (the file then stays recorded).
    static int RenameOnto(const std::string& name, const std::string& target);

    /// Removes every recorded file and forgets it. Safe inside a signal handler.
    static void RemoveAll();

    /// From now on SIGINT, SIGTERM and SIGHUP remove every recorded file first; a signal that is
    /// ignored stays ignored.
    static void RemoveOnInterrupt();

    /// Holds SIGINT, SIGTERM and SIGHUP back while it lives; one that arrives meanwhile is
    /// handled when it ends.
    class InterruptsHeld {
    public:
        InterruptsHeld();
        ~InterruptsHeld();
        InterruptsHeld(const InterruptsHeld&) = delete;
        InterruptsHeld& operator=(const InterruptsHeld&) = delete;

    private:
        sigset_t previous{};
    };

private:
    struct Slot {
        volatile std::sig_atomic_t used;
        char name[PATH_MAX];
    };

    static void RemoveAllAndEndBySignal(int signalNumber);

    static Slot slots[capacity];
};
