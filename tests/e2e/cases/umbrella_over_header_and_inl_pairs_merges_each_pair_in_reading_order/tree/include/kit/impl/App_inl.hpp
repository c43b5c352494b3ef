#pragma once
// Included for editors that open this file on its own.
#include "../App.hpp"
namespace kit {
KIT_INLINE Option& App::Add(const std::string& name) {
    options_.emplace_back(name);
    return options_.back();
}
KIT_INLINE std::string App::Names() const {
    std::string names;
    for (const Option& option : options_) {
        names += option.Name() + ' ';
    }
    return names;
}
} // namespace kit
