/*
 * Reads one list, settings.def, three times under different SETTING macros to produce variables,
 * default getters and a sum that cannot drift apart.
 */
#include "guarded.h"
#include "guarded.h"
/* First pass: SETTING(width, 80) would become a variable named width holding 80. */
#define SETTING(name, value) int name = value;
#include "settings.def"
#undef SETTING
/* Second pass: the name is pasted onto _default, so the same entry yields a function width_default
   returning 80. */
#define SETTING(name, value) int name##_default(void) { return value; }
#include "settings.def"
#undef SETTING
/* Third pass: each entry adds a +value term to the return expression below, whose leading 0 keeps
   it valid for an empty list. */
#define SETTING(name, value) +value
int settings_sum(void) { return 0
#include "settings.def"
    ; }
#undef SETTING
/* Gives 0 while width is unchanged, since variable and getter take their value from the same
   entry. */
int main(void) { return width - width_default(); }
