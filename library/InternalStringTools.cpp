/*
 * Checks, parses, splits, replaces and lower-cases text. The functions keep no state of their own
 * and hand back fresh strings and vectors, leaving their input as it is. ParseNumber uses Contains
 * to choose between float and integer, and the SplitString for one character forwards to the one
 * for a delimiter string.
 */
#include "InternalStringTools.h"

#include <cerrno>
#include <cstdlib>

namespace Tavlo::Internal {

bool StringTools::IsNumeric(const std::string& text, const bool allowDecimalPoint) {
    std::size_t digits = 0;
    bool seenDecimalPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            continue;
        }
        if (c == '-' && i == 0)
            continue;
        // The digit must come first, so "5." passes while ".5" and "-.5" do not.
        if (c == '.' && allowDecimalPoint && !seenDecimalPoint && digits > 0) {
            seenDecimalPoint = true;
            continue;
        }
        return false;
    }
    // The empty text and a lone "-" get through the loop and are rejected here.
    return digits > 0;
}

// Only the start of the text has to be a number: "12abc" gives the integer 12, and "1.5x" the
// float 1.5.
bool StringTools::ParseNumber(const std::string& text, bool& isInt, long double& number) {
    if (text.empty())
        return false;
    const char* const begin = text.c_str();
    char* end = nullptr;
    // The conversion functions set errno on a range error but do not clear it, so an older ERANGE
    // would reject a good number.
    errno = 0;
    if (Contains(text, '.')) {
        const long double parsed = std::strtold(begin, &end);
        if (end == begin || errno == ERANGE)
            return false;
        number = parsed;
        isInt = false;
        return true;
    }
    const long long parsed = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE)
        return false;
    number = static_cast<long double>(parsed);
    isInt = true;
    return true;
}

bool StringTools::Contains(const std::string& text, const char c) {
    return text.find(c) != std::string::npos;
}

std::vector<std::string> StringTools::SplitString(const std::string& text,
                                                  const std::string& delimiter) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    // An empty delimiter would be found at `start` again and again, and the loop below would not
    // end.
    if (delimiter.empty()) {
        for (const char c : text)
            pieces.emplace_back(1, c);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t hit = text.find(delimiter); hit != std::string::npos;
         hit = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, hit - start));
        start = hit + delimiter.size();
    }
    // The rest after the last delimiter, possibly empty: "a,,b" gives "a", "" and "b", and "a,"
    // gives "a" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string> StringTools::SplitString(const std::string& text, const char delimiter) {
    return SplitString(text, std::string(1, delimiter));
}

std::string StringTools::Replace(const std::string& text, const char pattern,
                                 const std::string& replacement) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == pattern)
            result += replacement;
        else
            result += c;
    }
    return result;
}

std::string StringTools::Replace(const std::string& text, const std::string& pattern,
                                 const std::string& replacement) {
    // As in SplitString, an empty pattern would keep the loop from advancing.
    if (pattern.empty())
        return text;
    std::string result;
    std::size_t start = 0;
    for (std::size_t hit = text.find(pattern); hit != std::string::npos;
         hit = text.find(pattern, start)) {
        result.append(text, start, hit - start);
        result += replacement;
        // The search goes on in the source text behind the match, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        start = hit + pattern.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string StringTools::ToLower(const std::string& text) {
    std::string result = text;
    for (char& c : result) {
        // Where char is signed, 0xC4 would be negative and never match the comparisons below.
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool asciiCapital = byte >= 'A' && byte <= 'Z';
        // Capital A, O and U with diaeresis in ISO 8859-1, 0x20 below their small forms.
        const bool latin1Capital = byte == 0xC4 || byte == 0xD6 || byte == 0xDC;
        if (asciiCapital || latin1Capital)
            c = static_cast<char>(byte + 0x20);
    }
    return result;
}

} // namespace Tavlo::Internal
