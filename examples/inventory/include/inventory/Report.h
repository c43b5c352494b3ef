#pragma once

#include <inventory/Catalog.h>
#include <inventory/Warehouse.h>

#include <string>

namespace inventory {

/// A table of every catalog item with its stock and the value of what is on hand, and a total
/// line.
std::string StockReport(const Catalog& catalog, const Warehouse& warehouse);

/// The value of everything on hand at the catalog's unit prices.
Money StockValue(const Catalog& catalog, const Warehouse& warehouse);

} // namespace inventory
