/* Defines the global b, which starts at zero because it has static storage. */
int b;
