/*
 * Declares A, taking no arguments, since empty parentheses mean that in C++.
 */
#pragma once
int A();
