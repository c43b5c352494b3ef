#include "out.h"
int m; // m \

