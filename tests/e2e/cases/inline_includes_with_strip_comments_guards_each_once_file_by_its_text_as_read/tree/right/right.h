#pragma once
// The right half.
#include "shared.h"
inline int Right() { return 2; }
