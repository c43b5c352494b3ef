/*
 * Carries Point twice under one guard macro: the first copy counts only if USE_OTHER_POINT is
 * defined, and the second takes over when it is not.
 */
#ifdef USE_OTHER_POINT
#ifndef UNIFOLD_ONCE_C3E9B727FF90C2BA
#define UNIFOLD_ONCE_C3E9B727FF90C2BA
struct Point { int x, y; };
#endif
#endif
#ifndef UNIFOLD_ONCE_C3E9B727FF90C2BA
#define UNIFOLD_ONCE_C3E9B727FF90C2BA
struct Point { int x, y; };
#endif
int main() { return Point{0, 0}.x; }
