/*
 * Stores one name, taken by value and moved in, and lends it out by reference instead of copying.
 */
#pragma once
#include "Macros.hpp"
#include <string>
namespace kit {
class Option {
public:
    explicit Option(std::string name);
    // Valid only while this Option exists and stays in place.
    const std::string& Name() const;

private:
    std::string name_;
};
} // namespace kit
#ifndef KIT_COMPILE
#include "impl/Option_inl.hpp"
#endif
