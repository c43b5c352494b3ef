#pragma once

#include <string>

namespace Tavlo {

/// The type of a parameter value. Stored as an int, so that any int is a valid DATA_TYPE; the
/// numbers are part of the interface.
enum DATA_TYPE : int { VOID = 0, INT = 1, FLOAT = 2, STRING = 3, LIST = 4 };

/// Upper-case name of a type ("VOID" ... "LIST"); any number outside the enumeration gives "".
inline std::string DataTypeToString(const DATA_TYPE type) {
    switch (type) {
    case VOID:
        return "VOID";
    case INT:
        return "INT";
    case FLOAT:
        return "FLOAT";
    case STRING:
        return "STRING";
    case LIST:
        return "LIST";
    }
    return "";
}

} // namespace Tavlo
