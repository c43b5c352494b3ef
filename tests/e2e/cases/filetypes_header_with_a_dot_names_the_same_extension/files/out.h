#pragma once

/*** ./a.h ***/

#pragma once
int A();
