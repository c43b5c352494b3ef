/*
 * Declares A as a function without parameters that returns int.
 */
#pragma once
int A();
