/*
 * Keeps a stack as a linked list through frames that the caller owns, and sums it from the top
 * down.
 */
#include "../include/state.h"

void state_push(State *state, Frame *frame) {
    /* Take the old top before replacing it, or the frames below are lost. */
    frame->previous = state->top;
    state->top = frame;
    ++state->depth;
}

int state_sum(const State *state) {
    int sum = 0;
    const Frame *frame;
    /* An empty stack has a null top, which gives a sum of 0. */
    for (frame = state->top; frame; frame = frame->previous) {
        sum += frame->value;
    }
    return sum;
}
