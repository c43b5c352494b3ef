/*
 * Prints "[ab...] 3": pad fills "ab" up to five characters and width counts "abc".
 */
#include "../include/fmt/format.h"
#include <cstdio>
int main() {
    std::printf("[%s] %d\n", fmt::pad("ab", 5).c_str(), fmt::width("abc"));
    return 0;
}
