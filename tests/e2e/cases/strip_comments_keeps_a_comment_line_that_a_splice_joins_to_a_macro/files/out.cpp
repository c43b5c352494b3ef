/*
 * Prints "hello 42", with the text and the doubling function taken from the header.
 */
#include "out.h"

/*** ./main.cpp ***/

#include <cstdio>
int main() { std::printf("%s %d\n", GREETING, Twice(21)); }

