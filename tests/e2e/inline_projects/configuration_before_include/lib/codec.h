#pragma once

int codec_encode(int value);

#ifdef CODEC_STATIC_LINKING_ONLY
/* Parts that only programs linking the codec statically may use. */
typedef struct CodecState {
    int rounds;
} CodecState;
int codec_encode_with(const CodecState *state, int value);
#endif
