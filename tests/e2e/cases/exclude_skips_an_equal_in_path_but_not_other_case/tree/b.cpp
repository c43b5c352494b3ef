// Defines B as a function returning the constant 2.
int B() { return 2; }
