// Built as one unit: the implementation is included.
#include "twice.cpp"
int main() { return Twice(0); }
