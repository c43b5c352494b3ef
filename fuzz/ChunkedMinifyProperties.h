#pragma once

#include "../tool/ChunkedMinifier.h"
#include "../tool/Minify.h"
#include "../tool/Status.h"
#include "PropertyCheck.h"

#include <cstddef>
#include <string>
#include <string_view>

/// What minifying `code` in chunks of at least `chunkSize` bytes on `threads` threads gives,
/// handed over in parts of `partSize` bytes; `pieces` counts what the drain was handed.
inline std::string MinifiedInChunks(const std::string& code, const std::size_t chunkSize,
                                    const unsigned threads, const std::size_t partSize,
                                    std::size_t* const pieces = nullptr) {
    std::string minified;
    ChunkedMinifier chunked(
        [&minified, pieces](const std::string_view piece) {
            Require(!piece.empty(), "an empty piece is handed on");
            minified += piece;
            if (pieces != nullptr) {
                ++*pieces;
            }
        },
        threads, chunkSize);
    for (std::size_t at = 0; at < code.size(); at += partSize) {
        chunked.Append(std::string_view(code).substr(at, partSize));
    }
    chunked.Finish();
    return minified;
}

/// Minifying in chunks gives the bytes of minifying the whole text, whatever the chunks' size
/// (down to a byte, so that every directive line that may end a chunk ends one), the threads and
/// the parts the text comes in.
inline void CheckChunkedMinifyMatchesWhole(const std::string& code) {
    RecordingStatus status;
    const std::string whole = Minify::ParseString(code, status);
    struct Way {
        std::size_t chunkSize;
        unsigned threads;
        std::size_t partSize;
    };
    for (const Way way : {Way{1, 1, 1}, Way{1, 3, 7}, Way{2, 1, 4096}, Way{3, 2, 5}, Way{16, 1, 3},
                          Way{64, 4, 64}}) {
        const std::string chunked =
            MinifiedInChunks(code, way.chunkSize, way.threads, way.partSize);
        Require(chunked == whole, "minifying in chunks of " + std::to_string(way.chunkSize) +
                                      " gives '" + chunked + "' where the whole text gives '" +
                                      whole + "'");
    }
}
