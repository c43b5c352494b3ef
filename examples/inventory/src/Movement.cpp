/*
 * Puts movements into words, with Describe taking its verb from KindName: a release of 1 piece
 * reads "release 1 x BOL-0001".
 */
#include "inventory/Movement.h"

namespace inventory {

const char* KindName(const MovementKind kind) {
    switch (kind) {
    case MovementKind::Receive:
        return "receive";
    case MovementKind::Reserve:
        return "reserve";
    case MovementKind::Release:
        return "release";
    case MovementKind::Ship:
        return "ship";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

std::string Describe(const Movement& movement) {
    return std::string(KindName(movement.kind)) + " " + std::to_string(movement.quantity) + " x " +
           movement.code;
}

} // namespace inventory
