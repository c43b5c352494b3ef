/*
 * Turns lib's result into the exit code, which is 0 with the definition in tests.cpp.
 */
#include "lib.h"
int main() { return lib(); }
