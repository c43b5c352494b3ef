#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

/// Standard output with its failures kept: everything written to `std::cout` goes through here,
/// and a write, flush or close that fails (a full device, a pipe closed early while SIGPIPE is
/// ignored) ends the process with the fatal line "Unable to write to standard output: " + the
/// system's reason, once, instead of passing for success.
class StandardOutput {
public:
    /// Routes `std::cout` through here and checks standard output also when the process ends
    /// through `std::exit` (the argument library's help and errors, --version, fatal errors).
    static void Install();

    /// Flushes; after a failure, removes every temporary output file and ends the process with
    /// the fatal line and status 255.
    static void EndIfFailed();

    /// Flushes and closes standard output, then `EndIfFailed`. Later writes are dropped.
    static void Close();

private:
    /// Collects small writes and hands them to the descriptor in large ones; remembers the
    /// first failure and drops everything after it.
    class Buffer : public std::streambuf {
    public:
        Buffer();
        /// Writes out what is collected; false once anything failed.
        bool Drain();
        /// The first failure's error number; 0 while there is none.
        int failure = 0;
        /// Standard output was closed when the process started.
        bool closedByParent = false;

    protected:
        int overflow(int c) override;
        std::streamsize xsputn(const char* data, std::streamsize size) override;
        int sync() override;

    private:
        void WriteOut(const char* data, std::size_t size);
        char space[1 << 16];
    };

    static void CloseAtExit();

    static Buffer buffer;
    static bool closed;
};
