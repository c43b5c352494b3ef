#include "FloatValue.h"

#include "TavloExceptions.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace Tavlo {

namespace Internal {

/// `value` truncated toward zero, clamped to the range of Integer; not-a-number gives 0.
template <class Integer>
Integer SaturatingTruncation(const long double value) {
    if (std::isnan(value))
        return 0;
    constexpr Integer lowest = std::numeric_limits<Integer>::min();
    constexpr Integer highest = std::numeric_limits<Integer>::max();
    if (value <= static_cast<long double>(lowest))
        return lowest;
    // highest + 1 is a power of two and therefore exact; below it truncation fits.
    if (value >= static_cast<long double>(highest) + 1.0L)
        return highest;
    return static_cast<Integer>(value);
}

/// `value` rounded to the nearest double. The language leaves a finite value beyond the double
/// range undefined, so that case is rounded here as IEEE 754 rounds it: up to half a unit in the
/// last place beyond the largest double still gives the largest double, from there on infinity.
double RoundToNearestDouble(const long double value) {
    constexpr double largest = std::numeric_limits<double>::max();
    if (std::isnan(value) || std::fabs(value) <= largest)
        return static_cast<double>(value);
    const long double halfUnit = (static_cast<long double>(largest) -
                                  static_cast<long double>(std::nextafter(largest, 0.0))) /
                                 2.0L;
    const double magnitude = std::fabs(value) < static_cast<long double>(largest) + halfUnit
                                 ? largest
                                 : std::numeric_limits<double>::infinity();
    return std::signbit(value) ? -magnitude : magnitude;
}

} // namespace Internal

FloatValue::FloatValue(const long double& number) : Value(FLOAT), value(number) {}

Value* FloatValue::Deepcopy() const {
    return new FloatValue(value);
}

std::string FloatValue::GetAsOsString() const {
    return "FloatValue: " + GetString();
}

long long FloatValue::GetInt64() const {
    return Internal::SaturatingTruncation<long long>(value);
}

int FloatValue::GetInt32() const {
    return Internal::SaturatingTruncation<int>(value);
}

long double FloatValue::GetFloat64() const {
    return value;
}

double FloatValue::GetFloat32() const {
    return Internal::RoundToNearestDouble(value);
}

std::string FloatValue::GetString() const {
    // A default stream writes general notation with precision 6, including inf and -nan.
    std::ostringstream text;
    text << value;
    return text.str();
}

const std::vector<Value*>& FloatValue::GetList() const {
    throw TavloValueNotConvertibleException();
}

} // namespace Tavlo
