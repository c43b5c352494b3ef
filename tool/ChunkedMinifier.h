#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// Minifies a text handed over in parts, chunk by chunk on worker threads, and hands the result on
/// in order: the same bytes as `Minify::ParseString` on the whole text, without ever holding the
/// whole text, its lexed form or the whole result.
///
/// A chunk ends right after the line break of a directive line that a compiler reads as one: it
/// starts in column 0 with '#', holds no character that could open a comment or literal or
/// splice it to the next line, and ends in neither a blank nor a tab. The minifier writes the
/// line break after such a line and reads the text after it as a fresh text, so each chunk but
/// the first is minified behind a line that is only '#', whose minified form is dropped again.
/// Whether the chunk's last line really is a directive (and not inside a block comment or a raw
/// string begun earlier in the chunk) is checked by lexing the chunk; where it is not, the chunk
/// goes on to a cut at least twice as far on.
class ChunkedMinifier {
public:
    /// Takes the minified text, in pieces, in order.
    using Drain = std::function<void(std::string_view)>;

    /// Hands the result to `handOn`, minified on `threads` threads, the one appending among them
    /// (1: all on it), in chunks of at least `smallestChunk` bytes.
    ChunkedMinifier(Drain handOn, unsigned threads, std::size_t smallestChunk = defaultChunkSize);
    ChunkedMinifier(const ChunkedMinifier&) = delete;
    ChunkedMinifier& operator=(const ChunkedMinifier&) = delete;
    /// Waits for the chunks still being minified; their results are dropped.
    ~ChunkedMinifier();

    /// Hands on the next part of the text.
    void Append(std::string_view part);
    /// Minifies what is left and hands every result on; rethrows what minifying a chunk threw.
    void Finish();

    static constexpr std::size_t defaultChunkSize = std::size_t{256} * 1024;

private:
    struct Chunk {
        /// The text minified: behind the lone '#' line unless `isFirst`.
        std::string text;
        bool isFirst = false;
        /// Where the directive line that ends the chunk begins in `text`; npos for the last chunk.
        std::size_t lastLine = std::string::npos;
        std::string result;
        /// The last line is read as a directive that ends the chunk cleanly.
        bool endsCleanly = false;
        bool done = false;
        std::exception_ptr failure;
    };

    /// Where the directive line begins that may end a chunk of the text waiting to be cut, from
    /// `searchFrom` on; npos when the text has none yet.
    std::size_t FindCut();
    /// Sends `pending` up to the end of the line at `lastLine` off to be minified as a chunk.
    void CutAt(std::size_t lastLine);
    void Dispatch(std::unique_ptr<Chunk> chunk);
    /// Hands on the results that are done at the front, in order; with `waitForAll`, waits for
    /// every chunk, else only while too many are on their way.
    void DrainDone(bool waitForAll);
    /// Whether `chunk` is done; with `mustWait`, minifies waiting chunks on this thread or waits
    /// until it is.
    bool WaitFor(Chunk& chunk, bool mustWait);
    /// Gives the front chunk's cut up: the text of every chunk from `inFlight`'s front on goes
    /// back into `pending`, to be cut again further on.
    void TakeBackChunks();
    /// Cuts chunks off `pending` while it holds a cut.
    void CutWhereItCan();
    /// Minifies `chunk` if it ends cleanly (or is the last), keeping its text when
    /// `mayBeTakenBack`.
    static void Run(Chunk& chunk, bool mayBeTakenBack);
    void RunAndMarkDone(Chunk& chunk);
    /// A worker thread: minifies waiting chunks until stopped.
    void Work();
    void StopWorkers();

    Drain drain;
    std::size_t chunkSize;
    /// The text not yet cut into chunks: behind the lone '#' line unless it starts the text.
    std::string pending;
    bool pendingIsFirst = true;
    /// One past where the search for a cut goes on in `pending`.
    std::size_t searchFrom = 0;
    /// The least text a chunk cut from `pending` holds: `chunkSize`, or more after a chunk that
    /// could not end where it was cut.
    std::size_t smallestCut;
    /// How many chunks may be on their way at once.
    std::size_t maxInFlight;

    std::deque<std::unique_ptr<Chunk>> inFlight;
    std::mutex lock;
    std::condition_variable workAdded;
    std::condition_variable workDone;
    std::deque<Chunk*> waiting;
    bool stopping = false;
    std::vector<std::thread> workers;
};
