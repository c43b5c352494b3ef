#pragma once

#include "detail/Punctuation.h"

#include <string>

/// "Hello, " + name, closed by the project's punctuation.
std::string Greeting(const std::string& name);
