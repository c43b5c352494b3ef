/*
 * Groups two integers; a braced initialiser fills x first and then y.
 */
#pragma once

typedef struct Point {
    int x;
    int y;
} Point;
