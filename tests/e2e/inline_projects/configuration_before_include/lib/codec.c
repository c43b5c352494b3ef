/*
 * Encodes an integer by repeated rounds of arithmetic, two in the plain form. The define must
 * precede the include, or the header hides CodecState.
 */
#define CODEC_STATIC_LINKING_ONLY
#include "codec.h"

int codec_encode_with(const CodecState *state, int value) {
    int round;
    for (round = 0; round < state->rounds; ++round) {
        /* With two rounds, 5 becomes 16 and then 49. */
        value = value * 3 + 1;
    }
    return value;
}

int codec_encode(int value) {
    CodecState state = {2};
    return codec_encode_with(&state, value);
}
