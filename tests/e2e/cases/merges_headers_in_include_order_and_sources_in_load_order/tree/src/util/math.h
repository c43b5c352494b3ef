/*
 * Declares Twice and includes types.h itself, so callers get Number without a separate include.
 */
#pragma once
#include "types.h"
Number Twice(Number n);
