#pragma once
#define GREETING "hello" \
// the spliced comment ends the macro
inline int Twice(int n) { return 2 * n; }
