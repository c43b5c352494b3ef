#pragma once

// The whole public interface in one include.
#include <inventory/Catalog.h>
#include <inventory/Errors.h>
#include <inventory/Ledger.h>
#include <inventory/OrderProcessor.h>
#include <inventory/Parse.h>
#include <inventory/Report.h>
#include <inventory/Warehouse.h>
