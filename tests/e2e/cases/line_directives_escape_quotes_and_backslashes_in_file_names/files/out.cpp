/*
 * Exits with 0; the file name in the #line directive is a string literal, so its quotes and
 * backslash have to be escaped.
 */
#include "out.h"
#line 1 "./say \"hi\"\\now.cpp"
int main() { return 0; }

