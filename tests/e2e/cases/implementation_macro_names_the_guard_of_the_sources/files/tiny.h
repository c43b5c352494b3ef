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
#ifdef TINY_SOURCES

/*** ./src/main.cpp ***/

#include <cstdio>

Node ReadNode(const char* data);

int main() {
    std::printf("%s\n", ReadNode("tiny").name.data); // prints tiny
}


/*** ./src/Node.cpp ***/

#define TINY_INTERNAL 1

// Reads a node.
Node ReadNode(const char* data) { return Node{Text{data}}; }

#endif /* TINY_SOURCES */
