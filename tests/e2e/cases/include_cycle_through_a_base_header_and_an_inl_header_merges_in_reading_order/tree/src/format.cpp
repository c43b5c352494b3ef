// The library's compiled part: every out-of-line definition.
#include "../include/fmt/format-inl.h"
