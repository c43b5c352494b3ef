#pragma once

/*** ./include/kit/Macros.hpp ***/

#pragma once
// Compiled as a library, the definitions live in one translation unit; header only, they are
// inline.
#ifdef KIT_COMPILE
#define KIT_INLINE
#else
#define KIT_INLINE inline
#endif

/*** ./include/kit/Option.hpp ***/

#pragma once
#include <string>
namespace kit {
class Option {
public:
    explicit Option(std::string name);
    const std::string& Name() const;

private:
    std::string name_;
};
} // namespace kit
#ifndef KIT_COMPILE
#endif

/*** ./include/kit/impl/Option_inl.hpp ***/

#pragma once
// Included for editors that open this file on its own.
#include <utility>
namespace kit {
KIT_INLINE Option::Option(std::string name) : name_(std::move(name)) {}
KIT_INLINE const std::string& Option::Name() const { return name_; }
} // namespace kit

/*** ./include/kit/App.hpp ***/

#pragma once
#include <vector>
namespace kit {
class App {
public:
    Option& Add(const std::string& name);
    std::string Names() const;

private:
    std::vector<Option> options_;
};
} // namespace kit
#ifndef KIT_COMPILE
#endif

/*** ./include/kit/impl/App_inl.hpp ***/

#pragma once
// Included for editors that open this file on its own.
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

/*** ./include/kit/Kit.hpp ***/

#pragma once
// The one header users include.
