/*
 * Computes a square's area from its side, taken as given.
 */
#include "Square.h"

Square::Square(double sideLength) : side(sideLength) {}

std::string Square::Name() const {
    return "square";
}

double Square::Area() const {
    return side * side;
}
