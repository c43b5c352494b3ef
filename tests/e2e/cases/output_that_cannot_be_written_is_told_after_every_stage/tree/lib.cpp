/*
 * Exits with 0 and does not use the global from table.h.
 */
#include "table.h"
#include "table.h"
int main() { return 0; }
