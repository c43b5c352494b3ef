/*
 * Prints "digit 1, parse 1234", where 1 means that the digit matched.
 */
#include <stdio.h>

#include "common.h"

int main(void) {
    printf("digit %d, parse %d\n", expect_digit('7', 7), tiny_parse("1234"));
    return 0;
}
