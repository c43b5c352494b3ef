#pragma once
// The left half.
#include "shared.h"
inline int Left() { return 1; }
