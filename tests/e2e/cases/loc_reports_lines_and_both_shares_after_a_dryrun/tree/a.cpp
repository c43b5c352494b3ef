#include "a.h"
/* block
   comment */

int f() { return 1; } // trailing
 	 
//
