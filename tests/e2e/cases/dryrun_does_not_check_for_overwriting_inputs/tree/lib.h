/* Declares L without a guard, which works because a function may be declared repeatedly. */
int L();
