/*
 * Supplies lib, which returns 0, and test_lib, which passes that same 0 on.
 */
#include "lib.h"
int lib() { return 0; }
int test_lib() { return lib(); }
