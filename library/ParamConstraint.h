#pragma once

#include "DataType.h"

#include <string>
#include <vector>

namespace Tavlo {

/// The rules attached to one parameter key before parsing. Every combination of fields is allowed.
struct ParamConstraint {
    /// When set, the parameter's words are converted to `requiredType` or parsing fails.
    bool constrainType = false;
    DATA_TYPE requiredType = VOID;
    /// Command-line words used when the parameter is absent.
    std::vector<std::string> defaultValue;
    /// Absent, without default words: parsing fails.
    bool required = false;
    /// Keys that may not be given together with this parameter.
    std::vector<std::string> incompatibleParameters;
    /// Set by the registry to the key the constraint is registered under.
    std::string key;

    ParamConstraint() = default;
    ParamConstraint(const bool typeIsConstrained, const DATA_TYPE type,
                    const std::vector<std::string>& defaultWords, const bool isRequired,
                    const std::vector<std::string>& incompatibleKeys)
        : constrainType(typeIsConstrained), requiredType(type), defaultValue(defaultWords),
          required(isRequired), incompatibleParameters(incompatibleKeys) {}

    /// A default constraint with only the type settings; note the argument order (type first).
    static ParamConstraint TypeSafety(const DATA_TYPE type, const bool typeIsConstrained) {
        ParamConstraint constraint;
        constraint.requiredType = type;
        constraint.constrainType = typeIsConstrained;
        return constraint;
    }
};

} // namespace Tavlo
