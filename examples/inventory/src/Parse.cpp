/*
 * Turns script text into commands and commands into warehouse calls. ParseScript hands each
 * relevant line to ParseCommand, which checks the verb and the code, and Run carries out one
 * command. Parsing touches no stock, so a caller can read a whole script before running any of it.
 */
#include <inventory/Errors.h>
#include <inventory/Parse.h>
#include <inventory/Sku.h>

#include <sstream>

namespace inventory {

namespace {

CommandVerb VerbOf(const std::string& word) {
    if (word == "receive") {
        return CommandVerb::Receive;
    }
    if (word == "reserve") {
        return CommandVerb::Reserve;
    }
    if (word == "release") {
        return CommandVerb::Release;
    }
    if (word == "ship") {
        return CommandVerb::Ship;
    }
    throw InventoryError("unknown command '" + word + "'");
}

} // namespace

Command ParseCommand(const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    std::string code;
    Quantity quantity = 0;
    std::string rest;
    // All three fields must read, and a fourth word must not: "receive BOL-0001 3 now" is refused
    // because "now" lands in rest.
    if (!(words >> verb >> code >> quantity) || (words >> rest)) {
        throw InventoryError("cannot read command '" + line + "'");
    }
    // Braced values are evaluated from left to right, so a bad verb is reported before a bad code.
    return {VerbOf(verb), MakeSku(code).code, quantity};
}

std::vector<Command> ParseScript(const std::string& script) {
    std::vector<Command> commands;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first character marks a comment; a '#' further along belongs to the command.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A bad line throws out of the loop, so the caller gets no partial list.
        commands.push_back(ParseCommand(line));
    }
    return commands;
}

void Run(const Command& command, Warehouse& warehouse) {
    // Zero and negative quantities parse without complaint; the warehouse refuses them when the
    // command runs.
    switch (command.verb) {
    case CommandVerb::Receive:
        warehouse.Receive(command.code, command.quantity);
        break;
    case CommandVerb::Reserve:
        warehouse.Reserve(command.code, command.quantity);
        break;
    case CommandVerb::Release:
        warehouse.Release(command.code, command.quantity);
        break;
    case CommandVerb::Ship:
        warehouse.Ship(command.code, command.quantity);
        break;
    }
}

} // namespace inventory
