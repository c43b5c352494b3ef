/*
 * Implements the codec, where codec_encode hands its value to codec_encode_fast and so returns it
 * plus one: 41 gives 42.
 */
#include "out.h"
#define CODEC_STATIC_LINKING_ONLY
// Has to stay above codec_encode: out.h is read before the macro is defined, so its prototype for
// this function was skipped.
int codec_encode_fast(int value) { return value + 1; }
int codec_encode(int value) { return codec_encode_fast(value); }

