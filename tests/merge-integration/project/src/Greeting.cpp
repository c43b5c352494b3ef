/*
 * Concatenates through `name`, a std::string, since two bare pointers cannot be added.
 */
#include "greeting/Greeting.h"

#include <greeter/Salutation.h>

std::string Greeting(const std::string& name) {
    return Salutation() + name + Punctuation();
}
