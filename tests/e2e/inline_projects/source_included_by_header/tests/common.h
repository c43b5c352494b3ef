#ifndef COMMON_H
#define COMMON_H

/* The tests reach the library's file-local helpers by including its source. */
#include "../lib/tiny.c"

static int expect_digit(char c, int expected) {
    return tiny_digit(c) == expected;
}

#endif
