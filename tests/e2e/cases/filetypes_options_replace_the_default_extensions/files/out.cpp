/*
 * Exits with X, which out.h defines as 0, so the program reports success.
 */
#include "out.h"
int main() { return X; }

