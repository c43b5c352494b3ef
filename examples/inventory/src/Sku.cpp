/*
 * Checks item codes by position, and lets MakeSku throw for the ones that fail.
 */
#include "inventory/Sku.h"

#include "inventory/Errors.h"

namespace inventory {

bool IsValidSku(const std::string& code) {
    // The length is tested first, so the fixed positions read here and below exist even for an
    // empty code.
    if (code.size() != 8 || code[3] != '-') {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (code[i] < 'A' || code[i] > 'Z') {
            return false;
        }
    }
    for (std::size_t i = 4; i < 8; ++i) {
        if (code[i] < '0' || code[i] > '9') {
            return false;
        }
    }
    return true;
}

Sku MakeSku(const std::string& code) {
    if (!IsValidSku(code)) {
        throw InventoryError(MalformedSkuMessage(code));
    }
    return Sku{code};
}

} // namespace inventory
