/*
 * Builds a node from a string and prints its name; ReadNode is only declared here, so another
 * source has to define it.
 */
#include <cstdio>
#include "../include/tiny/Node.h"

Node ReadNode(const char* data);

int main() {
    std::printf("%s\n", ReadNode("tiny").name.data); // prints tiny
}
