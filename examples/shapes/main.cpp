/*
 * Prints a line for each shape and then the sum of their areas, reaching the concrete classes
 * through Shape pointers that the vector owns.
 */
#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

#include "geometry/Circle.h"
#include "geometry/Square.h"
#include "report/Report.h"

int main() {
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Circle>(1.5));
    shapes.push_back(std::make_unique<Square>(2.0));
    double total = 0.0;
    for (const auto& shape : shapes) {
        std::cout << Describe(*shape) << '\n';
        total += shape->Area();
    }
    // Describe formats in a stream of its own, so cout needs its two decimals set here.
    std::cout << "total area " << std::fixed << std::setprecision(2) << total << '\n';
    return 0;
}
