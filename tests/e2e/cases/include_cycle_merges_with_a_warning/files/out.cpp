/*
 * Exits with 0 and uses nothing from the two structs that out.h declares.
 */
#include "out.h"
int main() { return 0; }

