#pragma once

#include <string>

// A plane figure that knows its name and its area.
class Shape {
public:
    virtual ~Shape() = default;
    virtual std::string Name() const = 0;
    virtual double Area() const = 0;
};
