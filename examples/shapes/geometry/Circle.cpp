/*
 * Computes a circle's area from its radius, which is taken as given.
 */
#include "Circle.h"

Circle::Circle(double circleRadius) : radius(circleRadius) {}

std::string Circle::Name() const {
    return "circle";
}

double Circle::Area() const {
    const double pi = 3.14159265358979;
    return pi * radius * radius;
}
