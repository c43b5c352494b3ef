/*
 * Guards each change of stock and then passes it to Apply, the one place that alters levels and
 * writes to the ledger. The checks keep reserved between zero and onHand, so Available never goes
 * negative. A refused call throws before either is changed.
 */
#include <inventory/Errors.h>
#include <inventory/Warehouse.h>

namespace inventory {

void Warehouse::Receive(const std::string& code, const Quantity quantity) {
    Apply(MovementKind::Receive, code, quantity);
}

void Warehouse::Reserve(const std::string& code, const Quantity quantity) {
    const Quantity available = Level(code).Available();
    if (quantity > available) {
        throw InventoryError(NotEnoughStockMessage(code, quantity, available));
    }
    Apply(MovementKind::Reserve, code, quantity);
}

void Warehouse::Release(const std::string& code, const Quantity quantity) {
    // An unknown code reads as zero reserved, so any positive release of it is refused here.
    if (quantity > Level(code).reserved) {
        throw InventoryError("cannot release more " + code + " than is reserved");
    }
    Apply(MovementKind::Release, code, quantity);
}

void Warehouse::Ship(const std::string& code, const Quantity quantity) {
    if (quantity > Level(code).reserved) {
        throw InventoryError("cannot ship " + code + " that is not reserved");
    }
    Apply(MovementKind::Ship, code, quantity);
}

StockLevel Warehouse::Level(const std::string& code) const {
    const auto found = levels.find(code);
    // Uses find because indexing the map would add an entry for each code merely asked about.
    return found == levels.end() ? StockLevel{} : found->second;
}

void Warehouse::Apply(const MovementKind kind, const std::string& code, const Quantity quantity) {
    // Tested before the map is indexed, so a refusal leaves no empty entry. Negative quantities
    // pass the callers' upper limits and are stopped here.
    if (quantity <= 0) {
        throw InventoryError("a movement needs a positive quantity");
    }
    // Creates a zero level on an item's first receipt. The other kinds find an entry already
    // there, since their checks let no positive quantity through without stock.
    StockLevel& level = levels[code];
    switch (kind) {
    case MovementKind::Receive:
        level.onHand += quantity;
        break;
    case MovementKind::Reserve:
        level.reserved += quantity;
        break;
    case MovementKind::Release:
        level.reserved -= quantity;
        break;
    case MovementKind::Ship:
        // Shipped pieces were both claimed and on hand, so both counts drop and Available stays
        // the same: 10 on hand with 4 reserved becomes 7 and 1 after shipping 3.
        level.reserved -= quantity;
        level.onHand -= quantity;
        break;
    }
    ledger.Record({kind, code, quantity});
}

} // namespace inventory
