/*
 * Exits with X, so changing that macro in x.hh changes the exit code.
 */
#include "x.hh"
int main() { return X; }
