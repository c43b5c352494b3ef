#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace inventory {
namespace detail {

/// Rows of text cells laid out in columns as wide as their widest cell, left-aligned but for the
/// columns marked as numbers, which are right-aligned.
class Table {
public:
    explicit Table(std::vector<bool> numericColumns) : numeric(std::move(numericColumns)) {}

    void AddRow(std::vector<std::string> cells);
    std::string Render() const;

private:
    std::vector<bool> numeric;
    std::vector<std::vector<std::string>> rows;
};

} // namespace detail
} // namespace inventory
