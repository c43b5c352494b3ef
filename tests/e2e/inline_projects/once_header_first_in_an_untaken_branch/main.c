/*
 * Prints "point 3,4"; the second include supplies Point when the conditional one is skipped.
 */
#include <stdio.h>

#ifdef POINT_FROM_ELSEWHERE
#include "point.h"
#endif
#include "point.h"

int main(void) {
    const Point p = {3, 4};
    printf("point %d,%d\n", p.x, p.y);
    return 0;
}
