/*** ./b.h ***/
int b;
/*** ./a.h ***/
int a;
/*** ./c.h ***/
#ifndef UNIFOLD_ONCE_A70D99D8078172C9
#define UNIFOLD_ONCE_A70D99D8078172C9
/*** ./d.h ***/
int d;
/*** ./c.h ***/
int c;
#endif
/*** ./main.cpp ***/
int main() { return a + b + c + d; }
