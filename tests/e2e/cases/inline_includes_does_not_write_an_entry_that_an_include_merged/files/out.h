#pragma once
#ifndef UNIFOLD_ONCE_D9F4AC4DD157424E
#define UNIFOLD_ONCE_D9F4AC4DD157424E
int Twice(int value);
#endif
