/*
 * Holds a signed 64-bit integer and converts it to a narrower integer, to floating point and to
 * decimal text; a request for a list throws.
 */
#include "IntValue.h"

#include "TavloExceptions.h"

#include <cstdint>

namespace Tavlo {

IntValue::IntValue(const long long& number) : Value(INT), value(number) {}

Value* IntValue::Deepcopy() const {
    return new IntValue(value);
}

std::string IntValue::GetAsOsString() const {
    return "IntValue: " + GetString();
}

long long IntValue::GetInt64() const {
    return value;
}

// 4294967301, which is 2^32 + 5, gives 5, and 2147483648 gives -2147483648.
int IntValue::GetInt32() const {
    // Through the unsigned type, so that keeping the low 32 bits is well defined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

long double IntValue::GetFloat64() const {
    return static_cast<long double>(value);
}

// Beyond 2^53 neighbouring integers share a double: 9007199254740993 gives 9007199254740992.
double IntValue::GetFloat32() const {
    return static_cast<double>(value);
}

std::string IntValue::GetString() const {
    return std::to_string(value);
}

const std::vector<Value*>& IntValue::GetList() const {
    throw TavloValueNotConvertibleException();
}

} // namespace Tavlo
