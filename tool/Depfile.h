#pragma once

#include <string>
#include <vector>

/// A dependency file in Makefile syntax, as compilers write one for `-MD -MF`: the outputs of a
/// run as targets, every file it read as a prerequisite.
class Depfile {
public:
    /// "<targets>: <first>", then one more prerequisite per continued line (" \\", a line break
    /// and two blanks before each), and a final line break. Names are escaped.
    static std::string Text(const std::vector<std::string>& targets,
                            const std::vector<std::string>& prerequisites);

    /// The name as Make reads it back: a blank, tab or '#' gets a backslash in front (and the
    /// backslashes right before it are doubled, so that they stay backslashes), '$' becomes "$$".
    static std::string Escape(const std::string& name);

    /// Whether the name can stand in a depfile at all: Make has no way to write a line break.
    static bool CanName(const std::string& name);

    /// A key text as a target name: without its leading "./", as Make names the file.
    static std::string TargetName(const std::string& keyText);
};
