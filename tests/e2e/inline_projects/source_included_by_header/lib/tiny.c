/*
 * Reads leading decimal digits into an int; text that starts with anything else gives 0.
 */
#include "tiny.h"

static int tiny_digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

int tiny_parse(const char *text) {
    int value = 0;
    /* The terminating zero is no digit, so it ends the loop too. */
    for (; tiny_digit(*text) >= 0; ++text) {
        /* For "12", value goes from 1 to 1 * 10 + 2. */
        value = value * 10 + tiny_digit(*text);
    }
    return value;
}
