/*
 * Represents a value without content: it adds no data to its base, gives empty text and an empty
 * list, and throws for numbers.
 */
#include "VoidValue.h"

#include "TavloExceptions.h"

namespace Tavlo {

VoidValue::VoidValue() : Value(VOID) {}

Value* VoidValue::Deepcopy() const {
    return new VoidValue();
}

std::string VoidValue::GetAsOsString() const {
    return "VoidValue";
}

long long VoidValue::GetInt64() const {
    throw TavloValueNotConvertibleException();
}

int VoidValue::GetInt32() const {
    throw TavloValueNotConvertibleException();
}

long double VoidValue::GetFloat64() const {
    throw TavloValueNotConvertibleException();
}

double VoidValue::GetFloat32() const {
    throw TavloValueNotConvertibleException();
}

std::string VoidValue::GetString() const {
    return "";
}

const std::vector<Value*>& VoidValue::GetList() const {
    // Static because the function returns a reference; an ordinary local vector would be destroyed
    // on return.
    static const std::vector<Value*> empty;
    return empty;
}

} // namespace Tavlo
