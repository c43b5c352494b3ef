/*
 * Follows one item through all four movements, then checks that refused calls leave no record.
 */
#include "Check.h"

#include <inventory/Warehouse.h>

using namespace inventory;

TEST_CASE(WarehouseTracksOnHandAndReservedStock) {
    Ledger ledger;
    Warehouse warehouse(ledger);
    warehouse.Receive("BOL-0001", 10);
    warehouse.Reserve("BOL-0001", 4);
    CHECK(warehouse.Level("BOL-0001").Available() == 6);
    // Takes 3 of the 4 claimed pieces, leaving 7 on hand and 1 claimed, which the release then
    // frees.
    warehouse.Ship("BOL-0001", 3);
    warehouse.Release("BOL-0001", 1);
    const StockLevel level = warehouse.Level("BOL-0001");
    CHECK(level.onHand == 7 && level.reserved == 0);
    // A code never received reads as zero instead of throwing.
    CHECK(warehouse.Level("NUT-0002").onHand == 0);
    CHECK(ledger.Count(MovementKind::Receive) == 1);
    CHECK(ledger.Total(MovementKind::Ship, "BOL-0001") == 3);
    CHECK(Describe(ledger.Movements().back()) == "release 1 x BOL-0001");
}

TEST_CASE(WarehouseRefusesWhatItDoesNotHold) {
    Ledger ledger;
    Warehouse warehouse(ledger);
    warehouse.Receive("BOL-0001", 2);
    // One more than the 2 on hand.
    CHECK_THROWS(warehouse.Reserve("BOL-0001", 3));
    // The 2 pieces are on hand but unclaimed, so they can't be shipped.
    CHECK_THROWS(warehouse.Ship("BOL-0001", 1));
    CHECK_THROWS(warehouse.Release("BOL-0001", 1));
    CHECK_THROWS(warehouse.Receive("BOL-0001", 0));
    // Only the first receipt was recorded.
    CHECK(ledger.Movements().size() == 1);
}
