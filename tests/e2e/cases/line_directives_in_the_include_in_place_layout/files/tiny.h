/*
 * Defines Text and the Node that contains one. Each sits behind its own guard macro, so a source
 * carrying the same guarded text after this header skips it.
 */
#pragma once
/*** ./include/tiny/Node.h ***/
#ifndef UNIFOLD_ONCE_59E2310BFDEB114D
#define UNIFOLD_ONCE_59E2310BFDEB114D
#line 3 "./include/tiny/Node.h"
struct Node;
/*** ./include/tiny/Text.h ***/
#ifndef UNIFOLD_ONCE_EC003F18464E6250
#define UNIFOLD_ONCE_EC003F18464E6250
#line 4 "./include/tiny/Text.h"
struct Text {
    const char* data;
};
#endif
/*** ./include/tiny/Node.h ***/
#line 5 "./include/tiny/Node.h"
/* Comes after Text, which it contains by value. */
struct Node {
    Text name;
};
#endif
