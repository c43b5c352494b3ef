#include "out.h"

/*** ./src/Precompile.cpp ***/

// The library's compiled part: every out-of-line definition.


/*** ./src/main.cpp ***/

#include <cstdio>
int main() {
    kit::App app;
    app.Add("--in");
    app.Add("--out");
    std::printf("options: %s\n", app.Names().c_str());
    return 0;
}

