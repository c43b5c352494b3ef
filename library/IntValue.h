#pragma once

#include "Value.h"

namespace Tavlo {

/// A signed 64-bit integer value.
class IntValue : public Value {
public:
    explicit IntValue(const long long& number);

    Value* Deepcopy() const override;
    std::string GetAsOsString() const override;
    long long GetInt64() const override;
    /// The low 32 bits, read as two's complement.
    int GetInt32() const override;
    long double GetFloat64() const override;
    double GetFloat32() const override;
    std::string GetString() const override;
    const std::vector<Value*>& GetList() const override;

    const long long& GetValue() const { return value; }
    operator long long() const { return GetInt64(); }
    operator int() const { return GetInt32(); }

private:
    long long value;
};

} // namespace Tavlo
