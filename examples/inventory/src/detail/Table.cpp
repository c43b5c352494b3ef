/*
 * Collects rows first and lays them out in Render, because a column's width is known only once all
 * its cells have been seen.
 */
#include "Table.h"

#include <algorithm>

namespace inventory {
namespace detail {

void Table::AddRow(std::vector<std::string> cells) {
    // Short rows gain empty cells and long ones are cut, so every row matches the column flags.
    cells.resize(numeric.size());
    rows.push_back(std::move(cells));
}

std::string Table::Render() const {
    std::vector<std::size_t> widths(numeric.size(), 0);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            // The width is at least this cell's size, so the subtraction cannot wrap.
            const std::string padding(widths[column] - row[column].size(), ' ');
            line += column == 0 ? "" : "  ";
            line += numeric[column] ? padding + row[column] : row[column] + padding;
        }
        // Drops padding at the line's end. For a line of blanks the search gives npos, npos + 1 is
        // 0, and the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

} // namespace detail
} // namespace inventory
