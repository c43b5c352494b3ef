#pragma once

#include <string>

namespace Tavlo::Placeholders {

/// The empty text that queries return by reference when nothing is registered.
inline const std::string g_emptyString;

} // namespace Tavlo::Placeholders
