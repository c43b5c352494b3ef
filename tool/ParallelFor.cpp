/*
 * Hands out indexes from one shared atomic counter to the calling thread and its helpers, and
 * brings the first exception caught on one of them back to the caller.
 */
#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

void ParallelFor(const std::size_t count, const unsigned threads,
                 const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto takeItems = [&]() {
        for (std::size_t at = next++; at < count; at = next++) {
            try {
                work(at);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
                next = count; // the items not begun are skipped
            }
        }
    };
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min<std::size_t>(threads, count);
    // Counting from 1 leaves a place for the calling thread: 8 threads for 3 items start 2
    // helpers.
    for (std::size_t started = 1; started < wanted; ++started) {
        try {
            helpers.emplace_back(takeItems);
        } catch (const std::system_error&) {
            break; // the threads started, this one among them, take the rest
        }
    }
    takeItems();
    // The helpers use this call's locals by reference, so they must end before it returns; once
    // joined, `failure` can be read without the lock.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}
