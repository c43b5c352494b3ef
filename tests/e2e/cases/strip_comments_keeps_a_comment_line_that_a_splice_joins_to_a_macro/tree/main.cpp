/*
 * Prints "hello 42": the greeting macro, then 21 doubled by Twice.
 */
#include <cstdio>
#include "greeting.h"
int main() { std::printf("%s %d\n", GREETING, Twice(21)); }
