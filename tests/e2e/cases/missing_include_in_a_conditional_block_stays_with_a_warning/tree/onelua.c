/*
 * Builds one unit by including lua.c, or luac.c when MAKE_LUAC is defined, then prints answer's
 * result. lua.h has to come first because lua.c relies on its macro.
 */
#include <stdio.h>
#include "lua.h"
#ifdef MAKE_LUAC
#include "luac.c"
#else
#include "lua.c"
#endif
#if 0
#include "gone.h"
#endif
int main(void) { printf("%d\n", answer()); return 0; }
