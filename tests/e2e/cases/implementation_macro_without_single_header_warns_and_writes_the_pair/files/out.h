#pragma once
#pragma once
/* Text: a
   fixed buffer. */
struct Text {
    const char* data;
};
#pragma once
// A node of the tree.
struct Node;
struct Node {
    Text name;
};
