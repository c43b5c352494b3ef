/*
 * Declares the text kind of parameter value, which gives its text back as a string and refuses
 * every other conversion.
 */
#pragma once

#include "Value.h"

namespace Tavlo {

/// A text value. Text never converts into a number.
class StringValue : public Value {
public:
    explicit StringValue(const std::string& text);

    Value* Deepcopy() const override;
    std::string GetAsOsString() const override;
    long long GetInt64() const override;
    int GetInt32() const override;
    long double GetFloat64() const override;
    double GetFloat32() const override;
    std::string GetString() const override;
    const std::vector<Value*>& GetList() const override;

    // Refers to the stored text itself, so the reference must not outlive this object; GetString
    // returns a copy instead.
    const std::string& GetValue() const { return value; }
    operator std::string() const { return value; }

private:
    std::string value;
};

} // namespace Tavlo
