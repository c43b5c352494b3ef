#pragma once

#include "Value.h"

namespace Tavlo {

/// An ordered list of values that the list owns. It converts into nothing but a list, and is
/// duplicated only through Deepcopy (a member-wise copy would share the owned elements).
class ListValue : public Value {
public:
    ListValue();
    ~ListValue() override;
    ListValue(const ListValue&) = delete;
    ListValue& operator=(const ListValue&) = delete;

    /// A copy whose elements are deep copies; it shares no object with this list.
    Value* Deepcopy() const override;
    std::string GetAsOsString() const override;
    long long GetInt64() const override;
    int GetInt32() const override;
    long double GetFloat64() const override;
    double GetFloat32() const override;
    std::string GetString() const override;
    const std::vector<Value*>& GetList() const override;

    const std::vector<Value*>& GetValue() const { return value; }
    /// A copy of the pointer list only; the elements stay owned by this list.
    operator std::vector<Value*>() const { return value; }

    /// Appends a deep copy of `element`; the caller keeps ownership of `element`.
    void AddValue(const Value* element);

private:
    std::vector<Value*> value;
};

} // namespace Tavlo
