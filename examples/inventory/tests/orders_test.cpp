/*
 * Runs orders through catalog, warehouse and ledger together. Each test builds its own Shop, so no
 * stock carries over between tests.
 */
#include "Check.h"

#include <inventory/inventory.h>

using namespace inventory;

namespace {

struct Shop {
    Catalog catalog;
    // Members are built in this order, and each of the next two keeps references to ones above it,
    // so the order must stay.
    Ledger ledger;
    Warehouse warehouse{ledger};
    OrderProcessor orders{catalog, warehouse};

    Shop() {
        catalog.Add({MakeSku("BOL-0001"), "bolt", Money::Cents(12)});
        catalog.Add({MakeSku("NUT-0002"), "nut", Money::Cents(5)});
        warehouse.Receive("BOL-0001", 100);
        warehouse.Receive("NUT-0002", 10);
    }
};

} // namespace

TEST_CASE(OrdersReserveEveryLineOrNone) {
    Shop shop;
    const Order fits{"A-1", {{"BOL-0001", 20}, {"NUT-0002", 10}}};
    CHECK(shop.orders.Place(fits).placed);
    // 20 bolts at 12 cents and 10 nuts at 5 cents make 240 + 50 = 290 cents.
    CHECK(shop.orders.Total(fits) == Money::Units(2, 90));

    // The first order claimed all 10 nuts, so this one fails on its second line, after its bolts
    // were reserved.
    const Order tooMany{"A-2", {{"BOL-0001", 5}, {"NUT-0002", 1}}};
    const PlaceResult refused = shop.orders.Place(tooMany);
    CHECK(!refused.placed);
    CHECK(refused.reason == "not enough NUT-0002: wanted 1, available 0");
    // The 20 belong to the first order; the refused order's 5 have gone back.
    CHECK(shop.warehouse.Level("BOL-0001").reserved == 20);

    const Order unknown{"A-3", {{"XYZ-0009", 1}}};
    CHECK(shop.orders.Place(unknown).reason == "unknown item XYZ-0009");
}

TEST_CASE(ShippedOrdersLeaveTheStock) {
    Shop shop;
    const Order order{"B-1", {{"BOL-0001", 30}}};
    CHECK(shop.orders.Place(order).placed);
    shop.orders.Ship(order);
    CHECK(shop.warehouse.Level("BOL-0001").onHand == 70);
    // 70 bolts at 12 cents and 10 nuts at 5 cents make 840 + 50 = 890 cents.
    CHECK(StockValue(shop.catalog, shop.warehouse) == Money::Units(8, 90));
}
