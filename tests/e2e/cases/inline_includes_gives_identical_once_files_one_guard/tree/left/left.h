/*
 * Declares Left and passes on Shared from the shared.h in its own directory.
 */
#pragma once
#include "shared.h"
int Left();
