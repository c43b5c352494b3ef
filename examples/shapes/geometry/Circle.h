/*
 * A Shape defined by its radius alone; the area is computed on each call.
 */
#pragma once

#include "Shape.h"

class Circle : public Shape {
public:
    explicit Circle(double circleRadius);
    std::string Name() const override;
    double Area() const override;

private:
    double radius;
};
