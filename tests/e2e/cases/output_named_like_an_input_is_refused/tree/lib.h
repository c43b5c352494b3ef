/* Declares L, which lib.cpp defines as returning 0. */
int L();
