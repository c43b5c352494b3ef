#include "Square.h"

Square::Square(double side) : side(side) {}

std::string Square::Name() const {
    return "square";
}

double Square::Area() const {
    return side * side;
}
