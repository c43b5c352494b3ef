#pragma once

#include "Value.h"

#include <memory>
#include <string>

namespace Tavlo {

/// One parsed parameter: its key as given (dashes included) and its own deep copy of a value.
class Parameter {
public:
    /// Stores a deep copy of `value`; the caller keeps ownership of `value`.
    Parameter(const std::string& parameterKey, const Value* parameterValue);
    ~Parameter();
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;
    Parameter(Parameter&&) = delete;
    Parameter& operator=(Parameter&&) = delete;

    const std::string& Key() const { return key; }
    /// Never null; owned by the parameter.
    const Value* GetValue() const { return value.get(); }

private:
    std::string key;
    std::unique_ptr<Value> value;
};

} // namespace Tavlo
