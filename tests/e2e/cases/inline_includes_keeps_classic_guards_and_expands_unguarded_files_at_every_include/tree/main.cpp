/*
 * Expands item.inc twice under different ITEM macros: the entry first becomes first = 1, then
 * first_twice = 2, and main returns 1 + 2 - 3 = 0.
 */
#include "vec.h"
#include "vec.h"
#define ITEM(name) int name = 1;
#include "item.inc"
#undef ITEM
#define ITEM(name) int name##_twice = 2;
#include "item.inc"
int main() { return first + first_twice - 3; }
