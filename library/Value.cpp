/*
 * Streams any value as its diagnostic text through the virtual GetAsOsString.
 */
#include "Value.h"

#include <ostream>

namespace Tavlo {

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << value.GetAsOsString();
}

} // namespace Tavlo
