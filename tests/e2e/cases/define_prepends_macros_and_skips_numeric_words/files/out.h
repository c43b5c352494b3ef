/* Defines two constants ahead of the code that follows, HalfPI being 3.14 / 2 = 1.57, then
   declares A. */
#define PI 3.14
#define HalfPI 1.57

#pragma once
#pragma once
int A();
