/*
 * Starts a counter at 10, steps it once and prints the result, 11 when counter_step adds one.
 */
#include <stdio.h>
/* Has to come before counter.h, which falls back to 0 when this macro is not yet defined. */
#define COUNTER_START 10
#include "../include/counter.h" /* configured above */

int main(void) {
    Counter counter = {COUNTER_START};
    counter_step(&counter);
    printf("%d\n", counter.value);
    return 0;
}
