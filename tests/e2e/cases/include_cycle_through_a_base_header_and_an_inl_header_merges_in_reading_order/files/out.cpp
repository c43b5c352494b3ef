#include "out.h"

/*** ./src/format.cpp ***/

// The library's compiled part: every out-of-line definition.


/*** ./src/main.cpp ***/

#include <cstdio>
int main() {
    std::printf("[%s] %d\n", fmt::pad("ab", 5).c_str(), fmt::width("abc"));
    return 0;
}

