/*
 * Wraps a string in a Text, holds that in a Node and, where TINY_IMPLEMENTATION is defined, adds
 * the program that prints it. Only one source should define that macro, because main and ReadNode
 * are not inline.
 */
#pragma once

/*** ./include/tiny/Text.h ***/

#line 1 "./include/tiny/Text.h"
#pragma once
#line 4 "./include/tiny/Text.h"
struct Text {
    const char* data;
};

/*** ./include/tiny/Node.h ***/

#line 1 "./include/tiny/Node.h"
#pragma once
#line 3 "./include/tiny/Node.h"
struct Node;
#line 5 "./include/tiny/Node.h"
/* Stores its Text by value, so Text has to be complete above this point. */
struct Node {
    Text name;
};
#ifdef TINY_IMPLEMENTATION

/*** ./src/main.cpp ***/

#line 1 "./src/main.cpp"
#include <cstdio>
#line 3 "./src/main.cpp"

/* Lets main call ReadNode, whose definition comes further down. */
Node ReadNode(const char* data);

int main() {
    std::printf("%s\n", ReadNode("tiny").name.data);  
}


/*** ./src/Node.cpp ***/

#line 1 "./src/Node.cpp"
#define TINY_INTERNAL 1
#line 3 "./src/Node.cpp"

#line 5 "./src/Node.cpp"
/* Keeps the pointer rather than a copy of the characters, so data must outlive the returned node. */
Node ReadNode(const char* data) { return Node{Text{data}}; }

#endif /* TINY_IMPLEMENTATION */
