/*
* MIT
*/

#define ONE 1

#pragma once
#pragma once
/* A declaration without a body, so repeating it in several units is harmless. */
int A();
