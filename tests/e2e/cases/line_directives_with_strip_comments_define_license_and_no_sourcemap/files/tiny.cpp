/*
* Tiny sample.
*/

#include "tiny.h"
#line 1 "./src/main.cpp"
#include <cstdio>
#line 3 "./src/main.cpp"

// Needed because main calls ReadNode ahead of its definition.
Node ReadNode(const char* data);

int main() {
    std::printf("%s\n", ReadNode("tiny").name.data);  
}

#line 1 "./src/Node.cpp"
#define TINY_INTERNAL 1
#line 3 "./src/Node.cpp"

#line 5 "./src/Node.cpp"
// Stores the caller's pointer without copying; the literal that main passes lasts for the whole
// program.
Node ReadNode(const char* data) { return Node{Text{data}}; }

#line 1 "./src/Extra.cpp"

#line 5 "./src/Extra.cpp"
int Extra() { return 1; }

