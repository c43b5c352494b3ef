#pragma once

#include "Value.h"

namespace Tavlo {

/// A floating-point value of the platform's widest native type.
class FloatValue : public Value {
public:
    explicit FloatValue(const long double& number);

    Value* Deepcopy() const override;
    std::string GetAsOsString() const override;
    /// Truncated toward zero; saturates at the type's limits, and not-a-number gives 0.
    long long GetInt64() const override;
    /// Truncated toward zero; saturates at the type's limits, and not-a-number gives 0.
    int GetInt32() const override;
    long double GetFloat64() const override;
    double GetFloat32() const override;
    /// General notation with precision 6 ("2.5", "1e-05", "inf", "-nan").
    std::string GetString() const override;
    const std::vector<Value*>& GetList() const override;

    const long double& GetValue() const { return value; }
    operator long double() const { return GetFloat64(); }
    operator double() const { return GetFloat32(); }

private:
    long double value;
};

} // namespace Tavlo
