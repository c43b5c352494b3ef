/*
 * Holds one text, returns it unchanged as a string and puts the class name before it for
 * diagnostics. Number and list requests throw without looking at the contents, so even "5" does
 * not convert to 5.
 */
#include "StringValue.h"

#include "TavloExceptions.h"

namespace Tavlo {

StringValue::StringValue(const std::string& text) : Value(STRING), value(text) {}

Value* StringValue::Deepcopy() const {
    return new StringValue(value);
}

std::string StringValue::GetAsOsString() const {
    return "StringValue: " + value;
}

long long StringValue::GetInt64() const {
    throw TavloValueNotConvertibleException();
}

int StringValue::GetInt32() const {
    throw TavloValueNotConvertibleException();
}

long double StringValue::GetFloat64() const {
    throw TavloValueNotConvertibleException();
}

double StringValue::GetFloat32() const {
    throw TavloValueNotConvertibleException();
}

std::string StringValue::GetString() const {
    return value;
}

const std::vector<Value*>& StringValue::GetList() const {
    throw TavloValueNotConvertibleException();
}

} // namespace Tavlo
