/*
 * Checks catalog lookups, the refusal of duplicates and the shape rule for item codes.
 */
#include "Check.h"

#include <inventory/Catalog.h>
#include <inventory/Sku.h>

using namespace inventory;

TEST_CASE(CatalogFindsItemsByCodeAndRefusesDuplicates) {
    Catalog catalog;
    catalog.Add({MakeSku("BOL-0001"), "bolt", Money::Cents(12)});
    catalog.Add({MakeSku("NUT-0002"), "nut", Money::Cents(5)});
    CHECK(catalog.Size() == 2);
    CHECK(catalog.Find("NUT-0002") != nullptr && catalog.Find("NUT-0002")->name == "nut");
    CHECK(catalog.Find("XYZ-0000") == nullptr);
    CHECK_THROWS(catalog.Get("XYZ-0000"));
    // The name and price differ, which shows that the code alone makes a duplicate.
    CHECK_THROWS(catalog.Add({MakeSku("BOL-0001"), "other bolt", Money::Cents(1)}));
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    CHECK((catalog.Codes() == std::vector<std::string>{"BOL-0001", "NUT-0002"}));
}

TEST_CASE(SkuCodesHaveOneShape) {
    CHECK(IsValidSku("ABC-0042"));
    CHECK(!IsValidSku("abc-0042"));
    CHECK(!IsValidSku("ABC0042"));
    CHECK(!IsValidSku("ABC-004X"));
    CHECK(!IsValidSku(""));
    // Eight characters long, so it passes the length test and fails because position 3 holds '0'
    // instead of the dash.
    CHECK_THROWS(MakeSku("AB-00042"));
}
