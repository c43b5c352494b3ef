#pragma once

#include "Shape.h"

class Circle : public Shape {
public:
    explicit Circle(double radius);
    std::string Name() const override;
    double Area() const override;

private:
    double radius;
};
