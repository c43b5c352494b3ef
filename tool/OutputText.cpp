/*
 * Records the size and last two characters before text is drained or dropped, so questions about
 * its end work in every mode.
 */
#include "OutputText.h"

#include <utility>

OutputText::OutputText(const Mode how, Drain to, const std::size_t piece)
    : mode(how), drain(std::move(to)), pieceSize(piece) {
    if (mode == Mode::Stream) {
        text.reserve(pieceSize);
    }
}

OutputText OutputText::Kept(const std::size_t expectedSize) {
    OutputText kept(Mode::Keep, nullptr, 0);
    kept.text.reserve(expectedSize);
    return kept;
}

OutputText OutputText::Streamed(Drain drain, const std::size_t pieceSize) {
    return OutputText(Mode::Stream, std::move(drain), pieceSize);
}

OutputText OutputText::Measured() {
    return OutputText(Mode::Measure, nullptr, 0);
}

void OutputText::Append(const std::string_view part) {
    if (part.empty()) {
        return;
    }
    // Must come before `last` changes: a one-byte part moves the old last character here.
    beforeLast = part.size() >= 2 ? part[part.size() - 2] : last;
    last = part.back();
    size += part.size();
    if (mode == Mode::Measure) {
        return;
    }
    // A large part goes on at once instead of through the buffer.
    if (mode == Mode::Stream && text.size() + part.size() > pieceSize) {
        // Keeps the order: with pieces of 10, 8 buffered bytes go out before a part of 5 is
        // buffered.
        Finish();
        if (part.size() >= pieceSize) {
            drain(part);
            return;
        }
    }
    text += part;
}

void OutputText::Append(const char c) {
    Append(std::string_view(&c, 1));
}

void OutputText::Finish() {
    if (mode == Mode::Stream && !text.empty()) {
        drain(text);
        // Otherwise the next call would drain the same bytes again.
        text.clear();
    }
}
