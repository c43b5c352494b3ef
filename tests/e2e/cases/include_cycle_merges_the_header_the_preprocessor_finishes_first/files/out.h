/*
 * Defines fb ahead of fa, since fa calls it and needs it declared by then.
 */
#pragma once

/*** ./b.h ***/

#pragma once
inline int fb() { return 1; }
#ifdef HEADER_ONLY
#endif

/*** ./a.h ***/

#pragma once
inline int fa() { return fb(); }
