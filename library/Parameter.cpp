/*
 * Keeps its own deep copy of the value, which must not be null.
 */
#include "Parameter.h"

namespace Tavlo {

Parameter::Parameter(const std::string& parameterKey, const Value* parameterValue)
    : key(parameterKey), value(parameterValue->Deepcopy()) {}

Parameter::~Parameter() = default;

} // namespace Tavlo
