#pragma once

#include <cstddef>
#include <functional>

/// Runs `work(0)` to `work(count - 1)`, each once, on up to `threads` threads, the calling thread
/// among them: each thread takes the next index not taken yet, so that a few long items do not
/// leave the other threads idle. Returns when every item is done. When threads cannot be
/// started, the ones running do the rest. An exception thrown by an item is rethrown here once
/// every thread has stopped (the first one thrown; the items not begun by then are skipped).
void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);
