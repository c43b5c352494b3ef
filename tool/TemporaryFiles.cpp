/*
 * Records temporary files in a fixed table so that those still unfinished can be deleted when the
 * run ends early. `Create` enters a file and `RenameOnto` drops it once it has its final name;
 * `RemoveAll` deletes what is left, also from the signal handler. Since the handler reads the same
 * table, both hold the signals back while they change it.
 */
#include "TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

TemporaryFiles::Slot TemporaryFiles::slots[TemporaryFiles::capacity];

int TemporaryFiles::Create(const std::string& pattern, std::string& name) {
    // A length of PATH_MAX is refused too, as the terminating NUL needs a byte.
    if (pattern.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    // Held back from the creation to the record: a signal in between would leave the file.
    const InterruptsHeld held;
    for (Slot& slot : slots) {
        if (slot.used != 0) {
            continue;
        }
        std::memcpy(slot.name, pattern.c_str(), pattern.size() + 1);
        // `mkostemp` replaces the pattern's ending in place, so the slot then holds the real name.
        // On failure the slot stays free.
        const int descriptor = mkostemp(slot.name, O_CLOEXEC);
        if (descriptor >= 0) {
            slot.used = 1;
            name = slot.name;
        }
        return descriptor;
    }
    errno = EMFILE;
    return -1;
}

int TemporaryFiles::RenameOnto(const std::string& name, const std::string& target) {
    const InterruptsHeld held;
    for (Slot& slot : slots) {
        if (slot.used == 0 || name != slot.name) {
            continue;
        }
        // A failed rename keeps the record, so `RemoveAll` still deletes the file.
        if (std::rename(slot.name, target.c_str()) != 0) {
            return -1;
        }
        slot.used = 0;
        return 0;
    }
    errno = ENOENT;
    return -1;
}

// Runs inside the signal handler, so it must keep to async-signal-safe calls such as `unlink`,
// without allocating or locking.
void TemporaryFiles::RemoveAll() {
    for (Slot& slot : slots) {
        if (slot.used != 0) {
            unlink(slot.name);
            slot.used = 0;
        }
    }
}

void TemporaryFiles::RemoveOnInterrupt() {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        sigaction(signalNumber, nullptr, &previous);
        // `nohup` and shells running a job in the background ignore some of them on purpose.
        if (previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveAllAndEndBySignal;
        sigemptyset(&action.sa_mask);
        sigaction(signalNumber, &action, nullptr);
    }
}

void TemporaryFiles::RemoveAllAndEndBySignal(const int signalNumber) {
    RemoveAll();
    // Raised again with its default action, the signal ends the process with the status a
    // parent expects of it.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
    // The signal is blocked while its handler runs; without unblocking it, `raise` would only
    // leave it pending.
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signalNumber);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signalNumber);
}

TemporaryFiles::InterruptsHeld::InterruptsHeld() {
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    sigaddset(&interrupts, SIGHUP);
    sigprocmask(SIG_BLOCK, &interrupts, &previous);
}

// Restores the earlier mask instead of unblocking, so signals blocked before stay blocked. One
// that arrived meanwhile is delivered now.
TemporaryFiles::InterruptsHeld::~InterruptsHeld() {
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}
