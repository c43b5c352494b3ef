/*
 * Forward-declares B; if a.h is read first, the include here finds it already entered and adds
 * nothing.
 */
#pragma once
#include "a.h"
struct B;
