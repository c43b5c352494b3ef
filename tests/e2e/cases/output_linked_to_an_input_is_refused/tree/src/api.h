/* Declares Api without a guard, as repeated prototypes are legal. */
int Api();
