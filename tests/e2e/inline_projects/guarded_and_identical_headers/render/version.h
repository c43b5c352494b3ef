#pragma once
// The same text in two libraries: the compiler reads it once.
inline int LibraryVersion() { return 3; }
