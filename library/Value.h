#pragma once

#include "DataType.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Tavlo {

/// One typed parameter value. Each Get operation either converts by the fixed rules of the
/// concrete class or throws TavloValueNotConvertibleException, leaving the value unchanged.
class Value {
public:
    virtual ~Value() = default;

    /// A new heap object of the same class with equal contents; the caller owns it.
    virtual Value* Deepcopy() const = 0;
    /// Diagnostic text naming the class, e.g. "IntValue: 5".
    virtual std::string GetAsOsString() const = 0;
    virtual long long GetInt64() const = 0;
    virtual int GetInt32() const = 0;
    virtual long double GetFloat64() const = 0;
    virtual double GetFloat32() const = 0;
    virtual std::string GetString() const = 0;
    /// The elements are borrowed: they live as long as the value that holds them.
    virtual const std::vector<Value*>& GetList() const = 0;

    DATA_TYPE GetDataType() const { return type; }

protected:
    explicit Value(DATA_TYPE dataType) : type(dataType) {}

private:
    DATA_TYPE type;
};

/// Writes the value's GetAsOsString() text.
std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace Tavlo
