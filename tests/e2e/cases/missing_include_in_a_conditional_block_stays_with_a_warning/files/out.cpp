/*
 * Prints 42, which answer takes from LUA_ANSWER; the include of luac.c takes effect only when
 * MAKE_LUAC is defined, the one under #if 0 never.
 */
#include "out.h"

/*** ./onelua.c ***/

#include <stdio.h>
#ifdef MAKE_LUAC
#include "luac.c"
#else
#endif
#if 0
#include "gone.h"
#endif
int main(void) { printf("%d\n", answer()); return 0; }


/*** ./lua.c ***/

int answer(void) { return LUA_ANSWER; }

