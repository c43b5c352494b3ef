/* Defines one global integer, which starts at zero without an initialiser. */
int entry;
