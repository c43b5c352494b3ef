#pragma once

#include <inventory/Ledger.h>
#include <inventory/StockLevel.h>

#include <map>
#include <string>

namespace inventory {

/// The stock of every item, changed only through movements that the ledger records.
class Warehouse {
public:
    explicit Warehouse(Ledger& book) : ledger(book) {}

    void Receive(const std::string& code, Quantity quantity);
    /// Claims pieces for an order; throws InventoryError when fewer are available.
    void Reserve(const std::string& code, Quantity quantity);
    /// Gives claimed pieces back.
    void Release(const std::string& code, Quantity quantity);
    /// Sends claimed pieces away: they leave the stock.
    void Ship(const std::string& code, Quantity quantity);

    /// The stock of this item; all zero for an item never received.
    StockLevel Level(const std::string& code) const;

private:
    void Apply(MovementKind kind, const std::string& code, Quantity quantity);

    Ledger& ledger;
    std::map<std::string, StockLevel> levels;
};

} // namespace inventory
