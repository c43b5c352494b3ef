/*
 * Collects options in the order they are added and joins their names into one text; without
 * KIT_COMPILE the bodies are included at the end.
 */
#pragma once
#include "Macros.hpp"
#include "Option.hpp"
#include <vector>
namespace kit {
class App {
public:
    // The reference points into options_, so a later Add can reallocate the vector and leave it
    // dangling.
    Option& Add(const std::string& name);
    std::string Names() const;

private:
    std::vector<Option> options_;
};
} // namespace kit
#ifndef KIT_COMPILE
#include "impl/App_inl.hpp"
#endif
