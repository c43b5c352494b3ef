/*
 * Builds message texts that callers wrap in an InventoryError; nothing is thrown here. The order
 * tests compare two of these texts word for word, so a new wording must be matched there.
 */
#include <inventory/Errors.h>

namespace inventory {

std::string UnknownItemMessage(const std::string& code) {
    return "unknown item " + code;
}

std::string NotEnoughStockMessage(const std::string& code, const long long wanted,
                                  const long long available) {
    return "not enough " + code + ": wanted " + std::to_string(wanted) + ", available " +
           std::to_string(available);
}

std::string MalformedSkuMessage(const std::string& code) {
    return "malformed item code '" + code + "'";
}

} // namespace inventory
