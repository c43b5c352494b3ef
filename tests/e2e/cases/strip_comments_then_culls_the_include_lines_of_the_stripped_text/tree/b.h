#pragma once
// k
inline int k() { return 3; }
