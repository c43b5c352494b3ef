#pragma once

/*** ./include/tiny/Text.h ***/

#line 1 "./include/tiny/Text.h"
#pragma once
/* Text: a
   fixed buffer. */
struct Text {
    const char* data;
};

/*** ./include/tiny/Node.h ***/

#line 1 "./include/tiny/Node.h"
#pragma once
// A node of the tree.
struct Node;
#line 5 "./include/tiny/Node.h"
struct Node {
    Text name;
};

/*** ./src/Extra.h ***/

#line 1 "./src/Extra.h"
#pragma once
int Extra();
