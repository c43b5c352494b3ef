#pragma once

#include <string>

namespace inventory {

/// A stock-keeping unit code: three capital letters, a dash and four digits ("ABC-0042").
struct Sku {
    std::string code;

    bool operator==(const Sku& other) const { return code == other.code; }
    bool operator<(const Sku& other) const { return code < other.code; }
};

/// Whether `code` has the shape of a stock-keeping unit code.
bool IsValidSku(const std::string& code);

/// The code as a `Sku`; throws InventoryError for a malformed code.
Sku MakeSku(const std::string& code);

} // namespace inventory
