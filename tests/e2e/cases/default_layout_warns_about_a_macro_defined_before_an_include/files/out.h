/*
 * Declares the codec functions; the fast one is visible only if CODEC_STATIC_LINKING_ONLY is
 * defined before this header is read.
 */
#pragma once
#ifndef CODEC_H
#define CODEC_H
int codec_encode(int value);
#ifdef CODEC_STATIC_LINKING_ONLY
int codec_encode_fast(int value);
#endif
#endif
