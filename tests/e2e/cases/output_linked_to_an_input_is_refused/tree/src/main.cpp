/*
 * Exits with 0 and never calls Api, so it links without a definition of that function.
 */
#include "api.h"
int main() { return 0; }
