#pragma once
// Included for editors that open this file on its own.
#include "../Option.hpp"
#include <utility>
namespace kit {
KIT_INLINE Option::Option(std::string name) : name_(std::move(name)) {}
KIT_INLINE const std::string& Option::Name() const { return name_; }
} // namespace kit
