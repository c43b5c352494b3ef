#pragma once

/*** ./x*\/a.h ***/

int a;
