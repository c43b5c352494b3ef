/*
 * Declares A for use across sources, since functions have external linkage by default.
 */
#pragma once
int A();
