/*
 * Prints "6 6" from two macros whose #define lines are joined by a backslash. The blank after PAIR
 * makes it object-like, giving (3) + 3, while TWICE takes an argument and gives 3 * 2.
 */
#include <cstdio>
#define\
 PAIR (x) + x
#define \
TWICE(x) ((x) * 2)
int x = 3;
int main() {
    std::printf("%d %d\n", PAIR, TWICE(x));
    return 0;
}
