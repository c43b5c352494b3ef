#pragma once

/*** ./include/lib/a.h ***/

#pragma once
int A();

/*** ./first/lib/b.h ***/

#pragma once
int B(); // first

/*** ./src/c.h ***/

#pragma once
int C(); // beside

/*** ./include/c.h ***/

#pragma once
int D(); // include
