/*
 * Adds up four functions from four headers; the quoted c.h is the one beside this source and
 * declares C, while the angled one declares D.
 */
#include "lib/a.h"
#include <lib/b.h>
#include "c.h"
#include <c.h>
#include <vector>
#include <lib/none.h>
int main() { return A() + B() + C() + D(); }
