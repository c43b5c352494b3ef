#pragma once

#include <string>
#include <vector>

namespace Tavlo::Internal {

/// The library's private, stateless text functions. Text is handled byte by byte.
class StringTools {
public:
    /// An optional leading "-", digits, and (when allowed) one "." after at least one digit.
    static bool IsNumeric(const std::string& text, bool allowDecimalPoint);
    /// Reads a float when the text holds a ".", an integer otherwise. False when no number is
    /// found or it is out of range; the out arguments are written only on success.
    static bool ParseNumber(const std::string& text, bool& isInt, long double& number);
    static bool Contains(const std::string& text, char c);
    /// Empty pieces are kept; an empty text gives no piece, an empty delimiter one per byte.
    static std::vector<std::string> SplitString(const std::string& text,
                                                const std::string& delimiter);
    static std::vector<std::string> SplitString(const std::string& text, char delimiter);
    static std::string Replace(const std::string& text, char pattern,
                               const std::string& replacement);
    /// Every occurrence, left to right, without overlap; an empty pattern changes nothing.
    static std::string Replace(const std::string& text, const std::string& pattern,
                               const std::string& replacement);
    /// A-Z and the ISO 8859-1 bytes of capital A, O and U with diaeresis.
    static std::string ToLower(const std::string& text);
};

} // namespace Tavlo::Internal
