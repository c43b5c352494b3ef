#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

/// The text of one output as a layout assembles it, appended in order. It is kept whole, or
/// handed on in large pieces as it grows (so that a streamed output is never held whole), or
/// only measured, for a run that writes nothing. Either way it knows how the text ends.
class OutputText {
public:
    /// Takes the pieces of a streamed text, in order.
    using Drain = std::function<void(std::string_view)>;

    /// Keeps the whole text, room for `expectedSize` bytes made at once.
    static OutputText Kept(std::size_t expectedSize = 0);
    /// Hands the text to `drain` in pieces of about `pieceSize` bytes; `Finish` hands on the rest.
    static OutputText Streamed(Drain drain, std::size_t pieceSize = 1 << 20);
    /// Keeps nothing but the size and the last characters.
    static OutputText Measured();

    void Append(std::string_view part);
    void Append(char c);

    std::size_t Size() const { return size; }
    /// Whether the text is empty or ends with a line break.
    bool AtLineStart() const { return size == 0 || last == '\n'; }
    /// Whether the text's last line break is escaped by a backslash.
    bool EndsInSplice() const { return size >= 2 && last == '\n' && beforeLast == '\\'; }

    /// Hands a streamed text's last piece on.
    void Finish();
    /// The whole text of a kept one; empty for the others.
    std::string Take() { return std::move(text); }

private:
    enum class Mode { Keep, Stream, Measure };
    OutputText(Mode how, Drain to, std::size_t piece);

    Mode mode;
    Drain drain;
    std::size_t pieceSize;
    std::string text;
    std::size_t size = 0;
    char last = '\0';
    char beforeLast = '\0';
};
