/*
* Tiny sample.
*/

#define TINY_LEVEL 2

#pragma once
#line 1 "./include/tiny/Text.h"
#pragma once
#line 4 "./include/tiny/Text.h"
/* Wraps a pointer that it neither copies nor frees. */
struct Text {
    const char* data;
};
#line 1 "./include/tiny/Node.h"
#pragma once
#line 3 "./include/tiny/Node.h"
struct Node;
#line 5 "./include/tiny/Node.h"
/* Placed after Text because it stores one by value; the declaration above only names it. */
struct Node {
    Text name;
};
#line 1 "./src/Extra.h"
#pragma once
int Extra();
