#include "CmdArgsInterface.h"

namespace Tavlo {

namespace Internal {

/// What the help text shows for one key, gathered from the three registries.
struct ParamDocEntry {
    std::string abbreviation;
    std::string description;
    std::string type;
    bool required = false;
    bool typeIsForced = false;
    std::string defaultValue;
    std::string incompatibilities;
};

/// Each word in single quotes, one blank between two words.
std::string FormatDefaultWords(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += " ";
        text += "'" + words[i] + "'";
    }
    return text;
}

std::string FormatIncompatibilities(const std::vector<std::string>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += keys[i];
    }
    return text;
}

/// One entry's line; the blanks after every piece are part of the layout, also at its end.
std::string FormatDocEntry(const std::string& key, const ParamDocEntry& entry) {
    std::string text = key + "   ";
    if (!entry.abbreviation.empty())
        text += entry.abbreviation + "   ";
    if (entry.typeIsForced)
        text += entry.type + "   ";
    if (!entry.defaultValue.empty())
        text += "default=[" + entry.defaultValue + "]   ";
    if (!entry.incompatibilities.empty())
        text += "incompatibilities=[" + entry.incompatibilities + "]   ";
    if (entry.required && entry.defaultValue.empty())
        text += "[[REQUIRED]]    ";
    return text + entry.description;
}

} // namespace Internal

std::string CmdArgsInterface::GenerateDocumentation() const {
    // Ordered by key, so that the text is the same in every build.
    std::map<std::string, Internal::ParamDocEntry> entries;
    for (const auto& [key, description] : parameterDescriptions)
        entries[key].description = description;
    for (const auto& [abbreviation, target] : abbreviations)
        entries[target].abbreviation = abbreviation;
    for (const auto& [key, constraint] : parameterConstraints) {
        Internal::ParamDocEntry& entry = entries[key];
        entry.required = constraint.required;
        entry.typeIsForced = constraint.constrainType;
        entry.type = DataTypeToString(constraint.requiredType);
        entry.defaultValue = Internal::FormatDefaultWords(constraint.defaultValue);
        entry.incompatibilities =
            Internal::FormatIncompatibilities(constraint.incompatibleParameters);
    }

    std::string text;
    if (!briefDescription.empty())
        text += briefDescription + "\n";
    if (entries.empty())
        return text;
    text += "\n==== AVAILABLE PARAMETERS ====\n\n";
    bool first = true;
    for (const auto& [key, entry] : entries) {
        if (!first)
            text += "\n\n";
        first = false;
        text += Internal::FormatDocEntry(key, entry);
    }
    return text;
}

} // namespace Tavlo
