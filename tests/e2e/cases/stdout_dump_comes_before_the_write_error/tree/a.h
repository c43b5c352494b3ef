/*
 * Declares A, with protection against a second inclusion in one unit.
 */
#pragma once
int A();
