/*
* Tiny sample.
*/

#pragma once

/*** ./include/tiny/Text.h ***/

#pragma once
/* Text: a
   fixed buffer. */
struct Text {
    const char* data;
};

/*** ./include/tiny/Node.h ***/

#pragma once
// A node of the tree.
struct Node;
struct Node {
    Text name;
};

/*** ./src/odd #1/Price $ list.h ***/

#pragma once
#define PRICE "$5"
