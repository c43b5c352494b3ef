/*
 * Prints fa's value and exits with 1 - 1 = 0, so a changed constant in fb would show as a failure.
 */
#include "a.h"
#include <cstdio>
int main() {
    std::printf("fa %d\n", fa());
    return fa() - 1;
}
