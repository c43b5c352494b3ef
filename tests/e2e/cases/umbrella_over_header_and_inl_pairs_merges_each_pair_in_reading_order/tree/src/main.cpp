/*
 * Adds two options and prints their names, each followed by a space.
 */
#include "../include/kit/Kit.hpp"
#include <cstdio>
int main() {
    kit::App app;
    app.Add("--in");
    app.Add("--out");
    // The temporary string lives until printf returns, so the pointer from c_str stays valid.
    std::printf("options: %s\n", app.Names().c_str());
    return 0;
}
