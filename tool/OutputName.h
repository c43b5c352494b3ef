#pragma once

#include <string>

/// The --out value, which names the two outputs `<value>.h` and `<value>.cpp`.
class OutputName {
public:
    /// False for a value that names a directory (empty, ending in '/', a last segment "." or
    /// "..", or an existing directory), whose outputs would be hidden files inside it, and for
    /// one holding a double quote, a backslash or a line break, which would break the quoted
    /// include of the header in the merged source.
    static bool CanNameOutputs(const std::string& value);
};
