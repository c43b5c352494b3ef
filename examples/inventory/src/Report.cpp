/*
 * Joins prices from the catalog with stock levels from the warehouse. The catalog's codes drive
 * both functions, so stock under an unlisted code appears in neither the rows nor the total.
 */
#include "inventory/Report.h"

#include "detail/Table.h"

namespace inventory {

Money StockValue(const Catalog& catalog, const Warehouse& warehouse) {
    Money value;
    for (const std::string& code : catalog.Codes()) {
        // An item never received has a level of zero and adds nothing.
        value += catalog.Get(code).unitPrice * warehouse.Level(code).onHand;
    }
    return value;
}

std::string StockReport(const Catalog& catalog, const Warehouse& warehouse) {
    // The flags right-align the last three columns, and their number sets how many cells each row
    // has.
    detail::Table table({false, false, true, true, true});
    table.AddRow({"code", "name", "on hand", "reserved", "value"});
    for (const std::string& code : catalog.Codes()) {
        const Item& item = catalog.Get(code);
        const StockLevel level = warehouse.Level(code);
        table.AddRow({code, item.name, std::to_string(level.onHand), std::to_string(level.reserved),
                      (item.unitPrice * level.onHand).ToString()});
    }
    // The empty cells keep the total in the value column.
    table.AddRow({"total", "", "", "", StockValue(catalog, warehouse).ToString()});
    return table.Render();
}

} // namespace inventory
