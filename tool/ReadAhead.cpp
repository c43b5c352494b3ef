#include "ReadAhead.h"

#include "ProjectFileReader.h"

#include <algorithm>
#include <cerrno>
#include <utility>

ReadAhead* ReadAhead::active = nullptr;

ReadAhead::ReadAhead(const unsigned threads) {
    if (threads < 2 || active != nullptr) {
        return;
    }
    workers.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([this] { Work(); });
    }
    active = this;
}

ReadAhead::~ReadAhead() {
    if (active != this) {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    requested.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
    active = nullptr;
}

void ReadAhead::Request(const std::vector<std::string>& keyTexts) {
    if (active == nullptr) {
        return;
    }
    std::size_t added = 0;
    {
        const std::lock_guard<std::mutex> lock(active->mutex);
        for (const std::string& keyText : keyTexts) {
            if (active->seen.insert(keyText).second) {
                Entry entry;
                entry.sequence = active->requestCount++;
                active->entries.emplace(keyText, std::move(entry));
                active->queue.push_back(keyText);
                ++added;
            }
        }
    }
    // Waking every worker for one file would cost more than reading it.
    if (added == 1) {
        active->requested.notify_one();
    } else if (added > 1) {
        active->requested.notify_all();
    }
}

bool ReadAhead::Take(const std::string& keyText, Result& result) {
    if (active == nullptr) {
        return false;
    }
    std::unique_lock<std::mutex> lock(active->mutex);
    const auto found = active->entries.find(keyText);
    if (found == active->entries.end()) {
        return false;
    }
    Entry& entry = found->second;
    active->takenUpTo = std::max(active->takenUpTo, entry.sequence + 1);
    // The workers may read further now; woken for every file they would cost the walk more than
    // they spare it, so they are woken once half their reach is free again.
    if (active->takenUpTo >= active->wokenAt + active->Reach() / 2 && !active->queue.empty()) {
        active->wokenAt = active->takenUpTo;
        active->requested.notify_all();
    }
    if (entry.state == State::Queued) {
        // Waiting for the workers to reach it would leave this thread idle; the worker that
        // pops it later finds it started.
        entry.state = State::Running;
        lock.unlock();
        result = ProduceCatching(keyText);
        lock.lock();
        active->entries.erase(keyText);
        return true;
    }
    active->takerWaits = true;
    active->done.wait(lock, [&entry] { return entry.state == State::Done; });
    active->takerWaits = false;
    result = std::move(*entry.result);
    active->entries.erase(found);
    return true;
}

ReadAhead::Result ReadAhead::ProduceCatching(const std::string& keyText) {
    try {
        return Produce(keyText);
    } catch (...) {
        Result failed;
        failed.failure = std::current_exception();
        return failed;
    }
}

ReadAhead::Result ReadAhead::Produce(const std::string& keyText) {
    Result result;
    errno = 0;
    result.read = ProjectFileReader::ReadText(keyText, result.text, result.identity);
    result.systemError = result.read ? 0 : errno;
    if (result.read) {
        result.scan = IncludeScan::Of(result.text);
    }
    return result;
}

void ReadAhead::Work() {
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        requested.wait(lock, [this] { return stopping || NextMayStart(); });
        if (stopping) {
            return;
        }
        const std::string keyText = std::move(queue.front());
        queue.pop_front();
        Entry& entry = entries.find(keyText)->second;
        entry.state = State::Running;
        lock.unlock();
        auto result = std::make_unique<Result>(ProduceCatching(keyText));
        lock.lock();
        // Entries are erased only once done, and unordered_map keeps references to the others.
        entry.result = std::move(result);
        entry.state = State::Done;
        if (takerWaits) {
            done.notify_all();
        }
    }
}

bool ReadAhead::NextMayStart() {
    while (!queue.empty()) {
        // A file the walk took before any worker reached it is gone or started already.
        const auto found = entries.find(queue.front());
        if (found != entries.end() && found->second.state == State::Queued) {
            return found->second.sequence < takenUpTo + Reach();
        }
        queue.pop_front();
    }
    return false;
}
