#pragma once
// A counter that starts at a configured value.
#ifndef COUNTER_START
#define COUNTER_START 0
#endif
typedef struct Counter {
    int value;
} Counter;
void counter_step(Counter *counter);
