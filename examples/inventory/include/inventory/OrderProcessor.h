#pragma once

#include <inventory/Catalog.h>
#include <inventory/Money.h>
#include <inventory/Order.h>
#include <inventory/Warehouse.h>

#include <string>

namespace inventory {

/// Whether an order could be placed, and why not.
struct PlaceResult {
    bool placed = false;
    std::string reason;
};

/// Places orders against the catalog and the warehouse: all lines are reserved, or none.
class OrderProcessor {
public:
    OrderProcessor(const Catalog& products, Warehouse& stock)
        : catalog(products), warehouse(stock) {}

    PlaceResult Place(const Order& order);
    /// Ships every line of a placed order.
    void Ship(const Order& order);
    /// The order's price at the catalog's unit prices.
    Money Total(const Order& order) const;

private:
    const Catalog& catalog;
    Warehouse& warehouse;
};

} // namespace inventory
