/*
 * Declares A, a function without parameters that returns an int.
 */
#pragma once
int A();
