/* Declares a counter type and its step function, with a start value of 0 unless one is already
   defined. */
#define UNIFOLD_DEMO 1
#pragma once
#ifndef UNIFOLD_ONCE_7A4CD5D696022650
#define UNIFOLD_ONCE_7A4CD5D696022650
#ifndef COUNTER_START
#define COUNTER_START 0
#endif
typedef struct Counter{int value;}Counter;void counter_step(Counter*counter);
#endif
