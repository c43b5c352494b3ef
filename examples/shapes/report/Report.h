#pragma once

#include <iomanip>
#include <sstream>
#include <string>

#include "../geometry/Shape.h"

/* One line per shape: its name and its area with two decimals. */
inline std::string Describe(const Shape& shape) {
    std::ostringstream line;
    line << shape.Name() << ": area " << std::fixed << std::setprecision(2) << shape.Area();
    return line.str();
}
