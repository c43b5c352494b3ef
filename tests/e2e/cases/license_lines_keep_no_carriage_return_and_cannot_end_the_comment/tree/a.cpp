/*
 * Supplies answer, the constant 42 that main.cpp prints.
 */
#include "a.h"
int answer() { return 42; }
