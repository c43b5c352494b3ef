#pragma once

#include "Money.h"
#include "Sku.h"

#include <string>

namespace inventory {

/// One kind of goods the catalog lists.
struct Item {
    Sku sku;
    std::string name;
    Money unitPrice;
};

} // namespace inventory
