/*
 * Declares A, which takes nothing and returns an int.
 */
#pragma once
int A();
