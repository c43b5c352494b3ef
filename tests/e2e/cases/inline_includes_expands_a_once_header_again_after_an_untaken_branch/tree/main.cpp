#ifdef USE_OTHER_POINT
#include "point.h"
#endif
#include "point.h"
#include "point.h"
int main() { return Point{0, 0}.x; }
