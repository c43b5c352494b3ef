/*
 * Sets a to 1, then assigns 1 to x and 2 to y.
 */
#include "out.h"
int a = 1;  

x = 1;   y = 2;

