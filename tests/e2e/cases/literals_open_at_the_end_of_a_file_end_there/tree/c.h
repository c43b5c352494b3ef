/* Defines the global c, which starts at zero. */
int c;
