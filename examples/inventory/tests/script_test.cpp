/*
 * Feeds a script through parser, warehouse and report, and checks the finished table character by
 * character. A second test covers lines the parser must refuse.
 */
#include "Check.h"

#include <inventory/inventory.h>

#include <cstdio>

using namespace inventory;

TEST_CASE(ScriptsDriveTheWarehouseAndTheReportShowsTheResult) {
    Catalog catalog;
    catalog.Add({MakeSku("BOL-0001"), "bolt", Money::Cents(12)});
    catalog.Add({MakeSku("WAS-0003"), "washer", Money::Units(1, 5)});
    Ledger ledger;
    Warehouse warehouse(ledger);
    // The '#' line and the empty line yield no command, so four commands run.
    const std::string script = "# morning delivery\n"
                               "receive BOL-0001 40\n"
                               "receive WAS-0003 3\n"
                               "\n"
                               "reserve BOL-0001 15\n"
                               "ship BOL-0001 10\n";
    for (const Command& command : ParseScript(script)) {
        Run(command, warehouse);
    }
    const std::string report = StockReport(catalog, warehouse);
    std::fputs(report.c_str(), stdout);
    // 40 bolts less 10 shipped leave 30, and 15 reserved less the same 10 leave 5. The values are
    // 30 x 0.12 = 3.60 and 3 x 1.05 = 3.15, together 6.75.
    CHECK(report == "code      name    on hand  reserved  value\n"
                    "BOL-0001  bolt         30         5   3.60\n"
                    "WAS-0003  washer        3         0   3.15\n"
                    "total                                 6.75\n");
}

TEST_CASE(ScriptLinesOfAnyOtherShapeAreRefused) {
    // The four refusals have different causes: no quantity, an unknown verb, a malformed code and
    // a word too many.
    CHECK_THROWS(ParseCommand("receive BOL-0001"));
    CHECK_THROWS(ParseCommand("steal BOL-0001 3"));
    CHECK_THROWS(ParseCommand("receive bolt 3"));
    CHECK_THROWS(ParseCommand("receive BOL-0001 3 now"));
    CHECK(ParseCommand("ship NUT-0002 7").quantity == 7);
}
