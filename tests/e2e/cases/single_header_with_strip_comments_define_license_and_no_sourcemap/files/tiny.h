/*
* Tiny sample.
*/

#define TINY_LEVEL 2

#pragma once
#pragma once
struct Text {
    /* Borrowed pointer: nothing here copies or frees the characters, so they must outlive each
       Text and Node that refers to them. */
    const char* data;
};
#pragma once
struct Node;
struct Node {
    Text name;
};
#ifdef TINY_IMPLEMENTATION
#include <cstdio>

Node ReadNode(const char* data);

int main() {
    std::printf("%s\n", ReadNode("tiny").name.data);  
}

#define TINY_INTERNAL 1

/* The nested braces store the argument itself in name.data, so main prints "tiny" straight from
   its literal. */
Node ReadNode(const char* data) { return Node{Text{data}}; }

#endif /* TINY_IMPLEMENTATION */
