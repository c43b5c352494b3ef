#pragma once
// A node of the tree.
struct Node;
#include "Text.h"
struct Node {
    Text name;
};
