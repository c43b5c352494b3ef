/*** ./src/main.cpp ***/
#line 1 "./src/main.cpp"
#include <cstdio>
/*** ./include/tiny/Node.h ***/
#ifndef UNIFOLD_ONCE_59E2310BFDEB114D
#define UNIFOLD_ONCE_59E2310BFDEB114D
#line 3 "./include/tiny/Node.h"
// Names Node early; objects of it are possible only after the definition below.
struct Node;
/*** ./include/tiny/Text.h ***/
#ifndef UNIFOLD_ONCE_EC003F18464E6250
#define UNIFOLD_ONCE_EC003F18464E6250
#line 4 "./include/tiny/Text.h"
// Holds a bare pointer, so copying a Text shares the characters and destroying one frees nothing.
struct Text {
    const char* data;
};
#endif
/*** ./include/tiny/Node.h ***/
#line 5 "./include/tiny/Node.h"
// Needs the Text block above it, because name is stored by value.
struct Node {
    Text name;
};
#endif
/*** ./src/main.cpp ***/
#line 3 "./src/main.cpp"

// Declares ReadNode for the call in main, which is compiled before the definition.
Node ReadNode(const char* data);

int main() {
    std::printf("%s\n", ReadNode("tiny").name.data);  
}
/*** ./src/Node.cpp ***/
#line 1 "./src/Node.cpp"
#define TINY_INTERNAL 1
#line 3 "./src/Node.cpp"

#line 5 "./src/Node.cpp"
// The inner braces fill Text, the outer ones Node, so name.data is the very pointer passed in and
// must stay valid as long as the node is used.
Node ReadNode(const char* data) { return Node{Text{data}}; }
