/* Defines the global entry, which starts at zero. */
int entry;
