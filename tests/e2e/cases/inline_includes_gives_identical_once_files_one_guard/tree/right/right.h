/*
 * Declares Right and passes on Shared from the shared.h beside it.
 */
#pragma once
#include "shared.h"
int Right();
