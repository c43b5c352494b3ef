#pragma once

/*** ./a.h ***/

int a;
