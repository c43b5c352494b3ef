#pragma once

#include "FileIdentity.h"
#include "IncludeScan.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// Worker threads that read project files and find their include directives before the walk
/// over the includes reaches them. The walk itself, and with it the load order and every message,
/// stays on the caller's thread: it asks ahead for the files it will load (`Request`) and takes
/// each one's result when it loads it (`Take`). The entries of a run are known at its start, so
/// the workers read them while the walk follows the includes of the first ones; an include is
/// read by the walk itself, since it follows it at once, and handing it over would cost as much
/// as reading a small file. While one object is alive it is the pool that `Request` and `Take`
/// use; without one they do nothing.
class ReadAhead {
public:
    /// A file as the dictionary stores it, with the include directives of its text.
    struct Result {
        bool read = false;
        std::string text;
        std::optional<FileIdentity> identity;
        /// The errno of a failed read; 0 when the read told none.
        int systemError = 0;
        IncludeScan scan;
        /// What reading or examining the file threw (running out of memory), for the taker to
        /// rethrow where a read on its own thread would have thrown it.
        std::exception_ptr failure;
    };

    /// Starts `threads` workers; fewer than two start none, and the files are read when loaded.
    explicit ReadAhead(unsigned threads);
    /// Drops the requests not started and waits for the workers.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    /// Asks for the files named by `keyTexts` to be read, in this order and after those asked
    /// for before; a file asked for before is not read again.
    static void Request(const std::vector<std::string>& keyTexts);

    /// The result for `keyText` when it was requested and not taken yet, waiting for it or
    /// producing it on this thread when no worker has started it; false otherwise. Never throws
    /// what producing it threw: that is the result's `failure`.
    static bool Take(const std::string& keyText, Result& result);

    /// Reads and examines one file: what a worker does for each request.
    static Result Produce(const std::string& keyText);

private:
    enum class State : unsigned char { Queued, Running, Done };
    struct Entry {
        State state = State::Queued;
        /// The place of its request among all requests, counted from 0.
        std::size_t sequence = 0;
        /// Made once the file is read: a request waiting in the queue holds no room for one.
        std::unique_ptr<Result> result;
    };

    /// How many requests, past the last one the walk took, each worker may read ahead: enough to
    /// keep the workers busy, few enough that the results waiting for the walk stay a small part
    /// of the project instead of all of it.
    static constexpr std::size_t requestsAheadPerWorker = 64;

    void Work();
    /// Under the lock: drops from the front of the queue the requests that the walk took itself,
    /// and tells whether the next one lies within the reach of the workers.
    bool NextMayStart();
    /// `Produce`, with what it throws kept as the result's `failure`.
    static Result ProduceCatching(const std::string& keyText);

    static ReadAhead* active;

    std::mutex mutex;
    std::condition_variable requested;
    std::condition_variable done;
    std::deque<std::string> queue;
    std::unordered_map<std::string, Entry> entries;
    /// Every key text ever requested, so that a file taken already is not read a second time.
    std::unordered_set<std::string> seen;
    /// How many requests past `takenUpTo` the workers may start.
    std::size_t Reach() const { return requestsAheadPerWorker * workers.size(); }

    /// Requests made so far; one past the latest that the walk has taken; `takenUpTo` when the
    /// workers were last woken to read further.
    std::size_t requestCount = 0;
    std::size_t takenUpTo = 0;
    std::size_t wokenAt = 0;
    bool stopping = false;
    /// Whether the walk waits for a worker, so that a finished file must wake it.
    bool takerWaits = false;
    std::vector<std::thread> workers;
};
