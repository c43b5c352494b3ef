#pragma once

#include "DataType.h"

#include <exception>
#include <string>

namespace Tavlo {

/// Root of the library's exceptions. The message is read with What(), or with the standard what()
/// by code that catches std::exception.
class TavloException : public std::exception {
public:
    TavloException() = default;
    TavloException(const TavloException&) = default;
    ~TavloException() override = default;

    const std::string& What() const { return message; }
    const char* what() const noexcept override { return message.c_str(); }

protected:
    std::string message;
};

/// A value was asked for a representation it cannot give. The message is empty.
class TavloValueNotConvertibleException : public TavloException {};

/// A parameter was looked up that was not given. The message is empty.
class TavloInvalidKeyException : public TavloException {};

/// Root of the constraint failures raised while parsing.
class TavloConstraintException : public TavloException {
protected:
    /// The second message line naming the parameter's description; nothing without one.
    static std::string DescriptionLine(const std::string& key, const std::string& description) {
        if (description.empty())
            return "";
        return "\n" + key + "   => " + description;
    }
};

/// The words given for a parameter do not fit the type its constraint forces.
class TavloConstraintTypeMissmatch : public TavloConstraintException {
public:
    TavloConstraintTypeMissmatch(const std::string& key, const DATA_TYPE wanted,
                                 const DATA_TYPE supplied, const std::string& description) {
        message = "Cannot convert parameter " + key + " to type " + DataTypeToString(wanted) +
                  ". You supplied type: " + DataTypeToString(supplied) + ".";
        message += DescriptionLine(key, description);
    }
};

/// A required parameter is absent and has no default value.
class TavloConstraintMissingValue : public TavloConstraintException {
public:
    TavloConstraintMissingValue(const std::string& key, const std::string& description) {
        message = "Missing required parameter " + key + "." + DescriptionLine(key, description);
    }
};

/// A given parameter lists another given parameter as incompatible; `first` is the one whose
/// constraint names `second`.
class TavloConstraintIncompatibleParameters : public TavloConstraintException {
public:
    TavloConstraintIncompatibleParameters(const std::string& first, const std::string& second) {
        message =
            "Parameter \"" + first + "\" is NOT compatible with parameter \"" + second + "\"!";
    }
};

} // namespace Tavlo
