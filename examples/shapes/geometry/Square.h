/*
 * A Shape defined by one side length, with its area computed on demand.
 */
#pragma once

#include "Shape.h"

class Square : public Shape {
public:
    explicit Square(double sideLength);
    std::string Name() const override;
    double Area() const override;

private:
    double side;
};
