#pragma once
#include "../geometry/Vec.h"
struct Vec {
    int x;
    int y;
};
