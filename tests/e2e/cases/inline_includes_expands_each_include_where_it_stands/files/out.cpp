/*** ./src/main.c ***/
#include <stdio.h>
#define COUNTER_START 10
/*** ./include/counter.h ***/
#ifndef UNIFOLD_ONCE_7A4CD5D696022650
#define UNIFOLD_ONCE_7A4CD5D696022650
// A counter that starts at a configured value.
#ifndef COUNTER_START
#define COUNTER_START 0
#endif
typedef struct Counter {
    int value;
} Counter;
void counter_step(Counter *counter);
#endif
/*** ./src/main.c ***/

int main(void) {
    Counter counter = {COUNTER_START};
    counter_step(&counter);
    printf("%d\n", counter.value);
    return 0;
}
/*** ./src/counter.c ***/

void counter_step(Counter *counter) {
    ++counter->value;
}
