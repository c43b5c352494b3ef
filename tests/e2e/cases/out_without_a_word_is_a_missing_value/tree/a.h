/*
 * Lets sources call A with no arguments and receive an int.
 */
#pragma once
int A();
