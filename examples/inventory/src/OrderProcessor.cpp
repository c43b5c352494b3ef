/*
 * Turns orders into warehouse calls, one per line. Place has to succeed before Ship, because the
 * warehouse ships only reserved pieces.
 */
#include <inventory/Errors.h>
#include <inventory/OrderProcessor.h>

#include <cstddef>

namespace inventory {

PlaceResult OrderProcessor::Place(const Order& order) {
    // Declared outside the try block so that the handler can read it.
    std::size_t reserved = 0;
    try {
        for (const OrderLine& line : order.lines) {
            // Called only for its exception: an unlisted code stops the order before the warehouse
            // is asked.
            catalog.Get(line.code);
            warehouse.Reserve(line.code, line.quantity);
            // Counted only after Reserve returns, so the line that failed is not released. If 5
            // bolts succeed and a nut fails, this is 1 and only the bolts go back.
            ++reserved;
        }
    } catch (const InventoryError& error) {
        // All or nothing: what this order claimed so far goes back.
        for (std::size_t i = 0; i < reserved; ++i) {
            warehouse.Release(order.lines[i].code, order.lines[i].quantity);
        }
        return {false, error.what()};
    }
    return {true, ""};
}

void OrderProcessor::Ship(const Order& order) {
    for (const OrderLine& line : order.lines) {
        warehouse.Ship(line.code, line.quantity);
    }
}

Money OrderProcessor::Total(const Order& order) const {
    Money total;
    for (const OrderLine& line : order.lines) {
        total += catalog.Get(line.code).unitPrice * line.quantity;
    }
    return total;
}

} // namespace inventory
