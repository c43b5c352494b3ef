#pragma once

#include <inventory/Command.h>
#include <inventory/Warehouse.h>

#include <string>
#include <vector>

namespace inventory {

/// Reads "verb CODE quantity" (verb one of receive, reserve, release, ship); throws
/// InventoryError for any other line.
Command ParseCommand(const std::string& line);

/// Every non-empty line of `script` that does not start with '#', parsed.
std::vector<Command> ParseScript(const std::string& script);

/// Applies the command to the warehouse.
void Run(const Command& command, Warehouse& warehouse);

} // namespace inventory
