/*
 * Exits with Shared() - 7, which is 0, reaching Shared through either header.
 */
#include "left/left.h"
#include "right/right.h"
int main() { return Shared() - 7; }
