#include "a.h"
#include "b.h"
int m; // m \