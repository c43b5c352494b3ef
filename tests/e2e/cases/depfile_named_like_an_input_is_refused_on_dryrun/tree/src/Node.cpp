#define TINY_INTERNAL 1
#include "../include/tiny/Node.h"

// Reads a node.
Node ReadNode(const char* data) { return Node{Text{data}}; }
