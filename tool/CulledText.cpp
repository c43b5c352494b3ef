/*
 * Records the culled text as a list of pieces, each starting where the one before it ends. Keep
 * and AddLineBreak append to that list, and the readers look a position up in it. No bytes are
 * stored here, so the readers need the same working text as `source` that the kept positions refer
 * to.
 */
#include "CulledText.h"

#include <algorithm>
#include <iterator>

void CulledText::Keep(const std::size_t from, const std::size_t length) {
    if (length == 0) {
        return;
    }
    // Lines kept one after another are one stretch of the working text.
    if (!pieces.empty() && pieces.back().from != addedLineBreak &&
        pieces.back().from + pieces.back().size == from) {
        pieces.back().size += length;
    } else {
        // Size() is still the end of the last piece here, so it is the new piece's start. Keep(0,
        // 10) and Keep(25, 5) give pieces at 0 and 10, and position 12 then reads source[27].
        pieces.push_back({Size(), from, length});
    }
}

void CulledText::AddLineBreak() {
    pieces.push_back({Size(), addedLineBreak, 1});
}

std::vector<CulledText::Piece>::const_iterator
CulledText::PieceAt(const std::size_t position) const {
    const auto after = std::upper_bound(
        pieces.begin(), pieces.end(), position,
        [](const std::size_t wanted, const Piece& piece) { return wanted < piece.at; });
    // Needs a list that is not empty: its first piece starts at 0, so one always stands before
    // `after`.
    return std::prev(after);
}

char CulledText::At(const std::string& source, const std::size_t position) const {
    const Piece& piece = *PieceAt(position);
    return piece.from == addedLineBreak ? '\n' : source[piece.from + (position - piece.at)];
}

bool CulledText::EndsInSplice(const std::string& source) const {
    const std::size_t size = Size();
    return size >= 2 && At(source, size - 1) == '\n' && At(source, size - 2) == '\\';
}

void CulledText::ForEachPart(const std::string& source, const std::size_t begin,
                             const std::size_t end,
                             const std::function<void(std::string_view)>& visit) const {
    // An empty culled text ends here too when ToString asks for it, before PieceAt would need a
    // piece.
    if (begin >= end) {
        return;
    }
    const std::string_view text(source);
    for (auto piece = PieceAt(begin); piece != pieces.end() && piece->at < end; ++piece) {
        const std::size_t first = std::max(begin, piece->at);
        const std::size_t last = std::min(end, piece->at + piece->size);
        if (piece->from == addedLineBreak) {
            visit("\n");
        } else {
            visit(text.substr(piece->from + (first - piece->at), last - first));
        }
    }
}

std::string CulledText::ToString(const std::string& source) const {
    std::string text;
    text.reserve(Size());
    ForEachPart(source, 0, Size(), [&text](const std::string_view part) { text += part; });
    return text;
}
