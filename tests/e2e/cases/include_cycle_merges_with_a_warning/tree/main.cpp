/*
 * Exits with 0; through a.h the struct in b.h gets declared first, then the one in a.h.
 */
#include "a.h"
int main() { return 0; }
