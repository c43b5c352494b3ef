#pragma once
#include "d.h"
int c;
