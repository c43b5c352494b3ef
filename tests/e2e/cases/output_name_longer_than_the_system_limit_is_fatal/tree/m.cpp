// Defines the global m, zero at program start.
int m;
