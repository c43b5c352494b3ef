#pragma once

#include <string>

/// The comment block a licence text becomes above every output.
class LicenseComment {
public:
    /// "/*", then "* " + each line of `storedText` (a last line without a line feed counts too),
    /// then "*/" and an empty line; each line ends in a line feed. A carriage return before a
    /// line's line feed is no part of the line, and every "*/" in the text is written "*\/", so
    /// that the licence cannot end the comment early.
    static std::string Block(const std::string& storedText);
};
