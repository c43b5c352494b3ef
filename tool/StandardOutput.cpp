#include "StandardOutput.h"

#include "DriverErrors.h"
#include "TemporaryFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

StandardOutput::Buffer StandardOutput::buffer;
bool StandardOutput::closed = false;

void StandardOutput::Install() {
    // A standard descriptor the parent left closed would be the next file opened, and text meant
    // for standard output could land in an output file. Held by /dev/null instead; standard
    // output then fails as soon as something is written to it.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF &&
            open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY) == descriptor &&
            descriptor == STDOUT_FILENO) {
            buffer.closedByParent = true;
        }
    }
    std::cout.rdbuf(&buffer);
    std::atexit(CloseAtExit);
}

void StandardOutput::EndIfFailed() {
    std::cout.flush();
    if (buffer.Drain()) {
        return;
    }
    TemporaryFiles::RemoveAll();
    const std::string line =
        DriverErrors::UnableToWriteStandardOutput(std::strerror(buffer.failure)) + "\n";
    const ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
    static_cast<void>(ignored);
    // Also reached from inside `std::exit`, which must not be entered twice.
    _exit(DriverErrors::fatalStatus & 0xFF);
}

void StandardOutput::Close() {
    if (closed) {
        return;
    }
    std::cout.flush();
    buffer.Drain();
    closed = true;
    // The stream library flushes `std::cout` once more at the very end, when this buffer may
    // be gone already.
    std::cout.rdbuf(nullptr);
    // A descriptor the parent never opened fails only here, where nothing was written to it;
    // a file system that tells a failed write late (NFS) tells it here.
    if (close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR && buffer.failure == 0) {
        buffer.failure = errno;
    }
    EndIfFailed();
}

void StandardOutput::CloseAtExit() {
    Close();
}

StandardOutput::Buffer::Buffer() {
    setp(space, space + sizeof space);
}

bool StandardOutput::Buffer::Drain() {
    WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(space, space + sizeof space);
    return failure == 0;
}

int StandardOutput::Buffer::overflow(const int c) {
    Drain();
    if (c != traits_type::eof()) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize StandardOutput::Buffer::xsputn(const char* data, const std::streamsize size) {
    const std::size_t count = static_cast<std::size_t>(size);
    if (count <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, count);
        pbump(static_cast<int>(size));
        return size;
    }
    // Too large to collect: what is collected goes first, then the text as it is.
    Drain();
    WriteOut(data, count);
    return size;
}

int StandardOutput::Buffer::sync() {
    Drain();
    return 0;
}

void StandardOutput::Buffer::WriteOut(const char* data, std::size_t size) {
    if (size > 0 && closedByParent && failure == 0) {
        failure = EBADF;
    }
    while (size > 0 && failure == 0 && !closed) {
        const ssize_t count = write(STDOUT_FILENO, data, size);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            failure = errno;
            return;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
}
