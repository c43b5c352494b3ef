#pragma once

#include "Value.h"

namespace Tavlo {

/// The value of a parameter without words. It converts only into the empty text and the empty
/// list.
class VoidValue : public Value {
public:
    VoidValue();

    Value* Deepcopy() const override;
    std::string GetAsOsString() const override;
    long long GetInt64() const override;
    int GetInt32() const override;
    long double GetFloat64() const override;
    double GetFloat32() const override;
    std::string GetString() const override;
    /// One shared, permanently empty list, the same object on every call.
    const std::vector<Value*>& GetList() const override;
};

} // namespace Tavlo
