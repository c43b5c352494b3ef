/*
 * Checks that ParallelFor calls its function once for each index below the count, and that an
 * exception from one item reaches the caller only after the other calls have ended.
 */
#include "ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <vector>

TEST(ParallelFor, DoesEveryItemOnceOnAnyNumberOfThreads) {
    // The numbers include zero threads, zero items and more threads than items, such as 64 for one
    // item.
    for (const unsigned threads : {0U, 1U, 2U, 7U, 64U}) {
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{1000}}) {
            std::vector<std::atomic<int>> done(count);
            ParallelFor(count, threads, [&done](const std::size_t at) { ++done[at]; });
            for (std::size_t at = 0; at < count; ++at) {
                EXPECT_EQ(done[at], 1) << "item " << at << " of " << count << " on " << threads;
            }
        }
    }
}

TEST(ParallelFor, RethrowsWhatAnItemThrowsOnceEveryThreadHasStopped) {
    for (const unsigned threads : {1U, 4U}) {
        std::atomic<int> running{0};
        // Starts at -1 so that the final check for 0 fails if the handler never ran.
        std::atomic<int> runningAtEnd{-1};
        EXPECT_THROW(
            {
                try {
                    ParallelFor(100, threads, [&running](const std::size_t at) {
                        ++running;
                        if (at == 10) {
                            // Lowered before the throw, so a count above 0 in the handler can only
                            // mean that another item is still running.
                            --running;
                            throw std::runtime_error("item 10");
                        }
                        --running;
                    });
                } catch (const std::runtime_error&) {
                    runningAtEnd = running.load();
                    throw;
                }
            },
            std::runtime_error);
        EXPECT_EQ(runningAtEnd, 0) << threads << " threads";
    }
}
