/*
 * Adds one to the counter through the pointer, so the caller's object changes.
 */
#include "../include/counter.h"

void counter_step(Counter *counter) {
    ++counter->value;
}
