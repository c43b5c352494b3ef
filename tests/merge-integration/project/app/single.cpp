// The program from the single header: this translation unit holds its sources.
#define GREETER_SINGLE_IMPL
#include "greeter_single.h"
