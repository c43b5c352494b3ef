/*
 * Exits with the sum of four globals, which is 0 because none has an initializer.
 */
#include "a.h"
#include "c.h"
int main() { return a + b + c + d; }
