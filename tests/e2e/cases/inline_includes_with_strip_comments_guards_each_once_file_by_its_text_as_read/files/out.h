/*
 * Gathers Left and Right with a prototype of Shared for each, every part behind its own guard
 * macro. The two prototypes have different guards, so both are read, which C++ allows for matching
 * declarations.
 */
#pragma once
/*** ./left/left.h ***/
#ifndef UNIFOLD_ONCE_829C16CAA63EEE96
#define UNIFOLD_ONCE_829C16CAA63EEE96
/*** ./left/shared.h ***/
#ifndef UNIFOLD_ONCE_D8052E176B0D8359
#define UNIFOLD_ONCE_D8052E176B0D8359
int Shared();
#endif
/*** ./left/left.h ***/
inline int Left() { return 1; }
#endif
/*** ./right/right.h ***/
#ifndef UNIFOLD_ONCE_4F6076D3E112767D
#define UNIFOLD_ONCE_4F6076D3E112767D
/*** ./right/shared.h ***/
#ifndef UNIFOLD_ONCE_6FDEACC341BE1FAE
#define UNIFOLD_ONCE_6FDEACC341BE1FAE
/* Repeats the earlier prototype, so a change to Shared's signature has to be made in both places. */
int Shared();
#endif
/*** ./right/right.h ***/
inline int Right() { return 2; }
#endif
