#include "ListValue.h"

#include "TavloExceptions.h"

#include <memory>

namespace Tavlo {

ListValue::ListValue() : Value(LIST) {}

ListValue::~ListValue() {
    for (const Value* element : value)
        delete element;
}

Value* ListValue::Deepcopy() const {
    auto copy = std::make_unique<ListValue>();
    for (const Value* element : value)
        copy->AddValue(element);
    return copy.release();
}

std::string ListValue::GetAsOsString() const {
    std::string text = "ListValue: [";
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += value[i]->GetAsOsString();
    }
    return text + "]";
}

long long ListValue::GetInt64() const {
    throw TavloValueNotConvertibleException();
}

int ListValue::GetInt32() const {
    throw TavloValueNotConvertibleException();
}

long double ListValue::GetFloat64() const {
    throw TavloValueNotConvertibleException();
}

double ListValue::GetFloat32() const {
    throw TavloValueNotConvertibleException();
}

std::string ListValue::GetString() const {
    throw TavloValueNotConvertibleException();
}

const std::vector<Value*>& ListValue::GetList() const {
    return value;
}

void ListValue::AddValue(const Value* element) {
    // Held until its place exists, so that a failing push_back cannot leak the fresh copy;
    // reserving one more place per element instead made adding n elements copy the list n times.
    std::unique_ptr<Value> copy(element->Deepcopy());
    value.push_back(nullptr);
    value.back() = copy.release();
}

} // namespace Tavlo
