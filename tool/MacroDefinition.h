#pragma once

#include <string>

/// The text of one #define line as given on the command line: a macro name, then optionally
/// parameters and a body ("PI 3.14", "SQUARE(x) ((x) * (x))").
class MacroDefinition {
public:
    /// Whether `text` defines a macro on one line: its name, the text up to the first blank or
    /// '(', is an identifier (a letter or '_', then letters, digits and '_'), and it holds no line
    /// break, which would end the directive and start another line of code.
    static bool IsMacroDefinition(const std::string& text);

    /// Whether `text` is an identifier that can name a macro: a letter or '_', then letters,
    /// digits and '_' (ASCII only).
    static bool IsMacroName(const std::string& text);
};
