
/*
 * Defines Extra as the constant 1; the backslash joins the split include into a single directive.
 */
#include "../include/tiny/Node.h"
#include \
  "Extra.h"
int Extra() { return 1; }
