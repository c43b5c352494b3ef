#include "out.h"
#include<cstdio>
#define LESS_EQUAL(a,b)a<\
= >b
#define ARROW(p)p-\
> *p
#define MEMBER(a)a.\
5 .b
#define EXPONENT 1e\
+ 5
int main(){std::printf("tokens kept\n");return 0;}