/*
 * Defines Shared as the constant 7; inline lets several sources include it without a duplicate
 * definition.
 */
#pragma once
inline int Shared() { return 7; }
