#ifndef STATE_H
#define STATE_H

/* The frame type is declared first: frame.h refers to it. */
typedef struct Frame Frame;
#include "frame.h"

typedef struct State {
    Frame *top;
    int depth;
} State;

void state_push(State *state, Frame *frame);
int state_sum(const State *state);

#endif
