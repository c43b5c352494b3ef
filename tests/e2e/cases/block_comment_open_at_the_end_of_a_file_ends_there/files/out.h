#pragma once

/*** ./a.h ***/

int a;  

/*** ./b.h ***/

int b;
