// the header this file implements
/* and a
   block comment */
#include "a.h"
int f() { return g(); }
#include "b.h" // trailing
int h() { return k(); }
