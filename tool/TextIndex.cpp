/*
 * Keeps hash slots, entries and a shared character arena in step: a slot leads to an entry, whose
 * offset and length select its text for comparison.
 */
#include "TextIndex.h"

#include <functional>

std::size_t TextIndex::Find(const std::string_view text) const {
    const std::size_t entry = FindEntry(text, std::hash<std::string_view>()(text));
    return entry == npos ? npos : entries[entry].number;
}

bool TextIndex::Insert(const std::string_view text, const std::size_t number) {
    const std::size_t hash = std::hash<std::string_view>()(text);
    if (FindEntry(text, hash) != npos) {
        return false;
    }
    // Must precede the append, as the arena's old size is where this text will start: after "ab",
    // "cde" gets offset 2, length 3.
    entries.push_back({arena.size(), static_cast<std::uint32_t>(text.size()),
                       static_cast<std::uint32_t>(number)});
    arena.append(text.data(), text.size());
    slots.Insert(hash, entries.size() - 1);
    return true;
}

void TextIndex::Clear() {
    // Swapping with an empty temporary releases the capacity, which clear() may keep.
    std::string().swap(arena);
    std::vector<Entry>().swap(entries);
    slots.Clear();
}

std::string_view TextIndex::TextOf(const Entry& entry) const {
    return std::string_view(arena).substr(entry.offset, entry.length);
}

std::size_t TextIndex::FindEntry(const std::string_view text, const std::size_t hash) const {
    return slots.Find(
        hash, [this, text](const std::size_t entry) { return TextOf(entries[entry]) == text; });
}
