/* Defines the global b with no initializer, so it starts at zero. */
int b;
