/*
 * Defines settings_sum, which returns 0, and gives SETTING three bodies in turn, with an #undef
 * between them because a macro may not be redefined differently.
 */
#include "out.h"
#define SETTING(name, value) int name = value;
#undef SETTING
#define SETTING(name, value) int name##_default(void) { return value; }
#undef SETTING
#define SETTING(name, value) +value
int settings_sum(void) { return 0
    ; }
#undef SETTING
int main(void) { return width - width_default(); }

