#include "out.h"
#include <cstdio>

Node ReadNode(const char* data);

int main() {
    std::printf("%s\n", ReadNode("tiny").name.data); // prints tiny
}

#define TINY_INTERNAL 1

// Reads a node.
Node ReadNode(const char* data) { return Node{Text{data}}; }

