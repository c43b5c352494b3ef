/*
 * Supplies a greeting macro and an inline function that doubles its argument.
 */
#pragma once

/*** ./greeting.h ***/

#pragma once
/* The backslash joins the blank line below to the macro. Without that line, Twice would become
   part of the macro's text. */
#define GREETING "hello" \
 
inline int Twice(int n) { return 2 * n; }
