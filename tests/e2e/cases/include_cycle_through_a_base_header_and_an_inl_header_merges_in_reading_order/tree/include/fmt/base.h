#pragma once
// The part of the interface every user needs.
namespace fmt {
int width(const char* text);
}
#ifdef FMT_HEADER_ONLY
#include "format.h"
#endif
