/*
 * Declares A, whose body in the matching source returns 1.
 */
#pragma once
int A();
