/* Declares answer for main.cpp; it has no guard, which a lone prototype does not need. */
int answer();
