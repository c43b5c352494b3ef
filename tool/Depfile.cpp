/*
 * Writes one Makefile rule from target and prerequisite names, each passed through Escape; CanName
 * is a separate check that Text does not make.
 */
#include "Depfile.h"

#include <cstddef>

std::string Depfile::Text(const std::vector<std::string>& targets,
                          const std::vector<std::string>& prerequisites) {
    std::string text;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        text += (i == 0 ? "" : " ") + Escape(targets[i]);
    }
    text += ":";
    for (std::size_t i = 0; i < prerequisites.size(); ++i) {
        text += (i == 0 ? " " : " \\\n  ") + Escape(prerequisites[i]);
    }
    return text + "\n";
}

std::string Depfile::Escape(const std::string& name) {
    std::string escaped;
    std::size_t backslashes = 0;
    for (const char c : name) {
        if (c == ' ' || c == '\t' || c == '#') {
            // The backslashes counted are already written, so adding as many again doubles them,
            // and one more escapes `c`. One backslash before a blank thus becomes three.
            escaped.append(backslashes + 1, '\\');
        }
        if (c == '$') {
            escaped += '$';
        }
        escaped += c;
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return escaped;
}

bool Depfile::CanName(const std::string& name) {
    return name.find_first_of("\n\r") == std::string::npos;
}

std::string Depfile::TargetName(const std::string& keyText) {
    // A name shorter than two characters compares unequal and stays whole.
    return keyText.compare(0, 2, "./") == 0 ? keyText.substr(2) : keyText;
}
