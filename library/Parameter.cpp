#include "Parameter.h"

namespace Tavlo {

Parameter::Parameter(const std::string& key, const Value* value)
    : key(key), value(value->Deepcopy()) {}

Parameter::~Parameter() = default;

} // namespace Tavlo
