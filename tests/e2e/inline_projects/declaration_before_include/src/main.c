/*
 * Pushes two frames and prints "depth 2, sum 7".
 */
#include <stdio.h>

#include "../include/state.h"

int main(void) {
    State state = {0, 0};
    Frame a = {3, 0};
    Frame b = {4, 0};
    /* The frame is linked in, not copied, so it must outlive its use through state. */
    state_push(&state, &a);
    state_push(&state, &b);
    printf("depth %d, sum %d\n", state.depth, state_sum(&state));
    return 0;
}
