/*
 * Defines fa as a call to fb, which is why b.h is read before it.
 */
#pragma once
#include "b.h"
inline int fa() { return fb(); }
