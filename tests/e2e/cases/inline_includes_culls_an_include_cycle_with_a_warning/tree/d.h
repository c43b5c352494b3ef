#include "c.h"
int d;
