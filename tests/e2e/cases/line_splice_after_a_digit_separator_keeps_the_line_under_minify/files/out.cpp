/*
 * Prints 1000, 0.50 and 0.10, then a double quote and three strings. The apostrophes inside the
 * numbers are digit separators, not the start of character literals.
 */
#include "out.h"
#include<cstdio>
int thousand=1'000;char quote='"';const char*slashes="a//b";double half=.5'0;const char*more="c//d";double tenth=.1'0;const char*last="e//f";int main(){std::printf("%d %.2f %.2f %c %s %s %s\n",thousand,half,tenth,quote,slashes,more,last);return 0;}
