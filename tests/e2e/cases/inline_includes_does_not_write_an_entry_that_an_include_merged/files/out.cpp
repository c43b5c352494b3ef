// Built as one unit: the implementation is included.
#ifndef UNIFOLD_ONCE_D9F4AC4DD157424E
#define UNIFOLD_ONCE_D9F4AC4DD157424E
int Twice(int value);
#endif
int Twice(int value) { return 2 * value; }
int main() { return Twice(0); }
