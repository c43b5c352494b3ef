/*
 * Prints 42 from answer in a.cpp; main has no return statement, which in C++ means exit code 0.
 */
#include <cstdio>
#include "a.h"
int main() { std::printf("%d\n", answer()); }
