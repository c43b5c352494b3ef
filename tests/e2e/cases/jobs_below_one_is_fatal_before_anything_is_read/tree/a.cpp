// Defines the global a, set to zero before main runs.
int a;
