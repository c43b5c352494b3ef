/*
 * Writes the greeting for the GREETER_NAME macro to standard output.
 */
#include "greeting/Greeting.h"

#include <iostream>

int main() {
    std::cout << Greeting(GREETER_NAME) << '\n';
    return 0;
}
