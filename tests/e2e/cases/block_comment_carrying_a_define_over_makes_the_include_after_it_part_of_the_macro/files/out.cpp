#include "out.h"
#include <cstdio>
#define UNUSED /* the comment reads as one blank,
so the include below is part of this macro */ #include "a.h"
int main() {
    std::printf("no header\n");
    return 0;
}

