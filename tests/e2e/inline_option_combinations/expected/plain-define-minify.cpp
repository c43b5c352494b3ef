// Steps a counter once from its start value and prints 11.
#define UNIFOLD_DEMO 1
#include<stdio.h>
// Must come before the header text: the check below would otherwise choose 0, and the program
// would print 1.
#define COUNTER_START 10
#ifndef UNIFOLD_ONCE_7A4CD5D696022650
#define UNIFOLD_ONCE_7A4CD5D696022650
#ifndef COUNTER_START
#define COUNTER_START 0
#endif
typedef struct Counter{int value;}Counter;void counter_step(Counter*counter);
#endif
int main(void){Counter counter={COUNTER_START};counter_step(&counter);printf("%d\n",counter.value);return 0;}void counter_step(Counter*counter){++counter->value;}
