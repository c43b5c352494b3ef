#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// Which line of a file as read each line of its working text comes from. Kept as stretches of
/// consecutive lines, so that a text with nothing removed is a single stretch; that one is not
/// stored, so that a file whose lines all stay where they were costs no allocation.
class LineOrigins {
public:
    /// From `firstLine` of the working text on, line by line, the text continues the file's
    /// `originalLine` (both 1-based).
    struct Stretch {
        std::size_t firstLine;
        std::size_t originalLine;
    };

    /// Every line comes from the line of the same number.
    LineOrigins();

    const std::vector<Stretch>& Stretches() const;

    /// The line of the file as read that the working text's `line` comes from.
    std::size_t OriginalLineOf(std::size_t line) const;

    /// The origins of a text rewritten from another, told one kept line at a time in ascending
    /// order of the lines of the text it was rewritten from.
    class Builder {
    public:
        explicit Builder(const LineOrigins& previous);

        /// Makes room for the stretches of a rewrite that drops at most `cutLines` lines: each
        /// gap starts one stretch at most, so that the list is allocated once.
        void ExpectCuts(std::size_t cutLines);

        /// The next line of the new text is `line` of the previous text.
        void Keep(std::size_t line);
        /// The next `count` lines of the new text are the previous text's from `first` on.
        void KeepLines(std::size_t first, std::size_t count);
        /// Every line of the previous text from `first` on follows, to its end; told last, so
        /// that the lines need not be counted.
        void KeepTheRest(std::size_t first);

        LineOrigins Build() &&;

    private:
        const std::vector<Stretch>& previousStretches;
        std::size_t cursor = 0;
        std::size_t lines = 0;
        std::size_t lastOriginal = 0;
        std::vector<Stretch> built;
    };

private:
    /// Empty when every line comes from the line of the same number.
    std::vector<Stretch> stretches;
};
