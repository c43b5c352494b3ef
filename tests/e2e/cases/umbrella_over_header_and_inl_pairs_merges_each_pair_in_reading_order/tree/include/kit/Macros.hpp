#pragma once
// Compiled as a library, the definitions live in one translation unit; header only, they are
// inline.
#ifdef KIT_COMPILE
#define KIT_INLINE
#else
#define KIT_INLINE inline
#endif
