/*
 * Prints "encoded 49" through the plain entry point, which needs no extra define.
 */
#include <stdio.h>

#include "../lib/codec.h"

int main(void) {
    printf("encoded %d\n", codec_encode(5));
    return 0;
}
