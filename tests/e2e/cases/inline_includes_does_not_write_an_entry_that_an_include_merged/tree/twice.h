/*
 * Declares Twice, which twice.cpp defines, and is read once per unit.
 */
#pragma once
int Twice(int value);
