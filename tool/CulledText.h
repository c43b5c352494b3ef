#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A file's working text without its culled include lines, told as the stretches of the working
/// text that stay, so that culling copies nothing: a layout copies the stretches straight into
/// its output. Positions are those of the culled text.
class CulledText {
public:
    /// The next `length` bytes of the culled text are the working text's from `from` on.
    void Keep(std::size_t from, std::size_t length);
    /// The next byte of the culled text is a line break that the working text lacks there.
    void AddLineBreak();

    std::size_t Size() const { return pieces.empty() ? 0 : pieces.back().at + pieces.back().size; }

    /// The byte at `position` (below `Size()`), read from `source`, the working text.
    char At(const std::string& source, std::size_t position) const;

    /// Whether the culled text's last line break is escaped by a backslash.
    bool EndsInSplice(const std::string& source) const;

    /// Calls visit with the parts of the culled text from `begin` to `end`, in order.
    void ForEachPart(const std::string& source, std::size_t begin, std::size_t end,
                     const std::function<void(std::string_view)>& visit) const;

    /// The culled text as one string, for a caller that needs it whole.
    std::string ToString(const std::string& source) const;

private:
    static constexpr std::size_t addedLineBreak = static_cast<std::size_t>(-1);

    struct Piece {
        /// Where the piece starts in the culled text.
        std::size_t at;
        /// Where it starts in the working text, or `addedLineBreak`.
        std::size_t from;
        std::size_t size;
    };

    /// The piece that holds `position`.
    std::vector<Piece>::const_iterator PieceAt(std::size_t position) const;

    /// The culled text's size is where its last piece ends: a file's record holds no more than
    /// the list.
    std::vector<Piece> pieces;
};
