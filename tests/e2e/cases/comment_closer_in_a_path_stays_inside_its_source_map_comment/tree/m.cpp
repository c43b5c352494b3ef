#include "x*/a.h"
