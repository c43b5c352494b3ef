/* Defines a zero-initialized global with external linkage; two C++ sources including it would
   clash when linked. */
int a;
