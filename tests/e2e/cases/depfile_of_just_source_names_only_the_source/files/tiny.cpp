/*
 * Passes a string through ReadNode and prints the resulting name; tiny.h comes first because Node
 * is used below without being defined here.
 */
#include "tiny.h"

/*** ./src/main.cpp ***/

#include <cstdio>

Node ReadNode(const char* data);

int main() {
    std::printf("%s\n", ReadNode("tiny").name.data); // prints tiny
}

