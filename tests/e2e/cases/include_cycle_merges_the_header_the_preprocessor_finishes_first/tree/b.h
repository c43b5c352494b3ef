/*
 * Defines fb as the constant 1; with HEADER_ONLY it also pulls in a.h, but only after fb exists
 * for fa to call.
 */
#pragma once
inline int fb() { return 1; }
#ifdef HEADER_ONLY
#include "a.h"
#endif
