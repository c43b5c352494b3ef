// Defines test, which returns 0 without calling any other function.
int test() { return 0; }
