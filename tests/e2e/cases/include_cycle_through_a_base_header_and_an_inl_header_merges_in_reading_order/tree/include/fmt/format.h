/*
 * Declares pad and, under FMT_HEADER_ONLY, also brings in the definitions; FMT_FUNC has to be set
 * to inline before that include.
 */
#pragma once
#include "base.h"
#include <string>
namespace fmt {
std::string pad(const char* text, int to);
}
#ifdef FMT_HEADER_ONLY
#define FMT_FUNC inline
#include "format-inl.h"
#endif
