#pragma once

#include <stdexcept>
#include <string>

namespace inventory {

/// Every failure of the inventory: a broken rule, with a message that names it.
class InventoryError : public std::runtime_error {
public:
    explicit InventoryError(const std::string& message) : std::runtime_error(message) {}
};

std::string UnknownItemMessage(const std::string& code);
std::string NotEnoughStockMessage(const std::string& code, long long wanted, long long available);
std::string MalformedSkuMessage(const std::string& code);

} // namespace inventory
