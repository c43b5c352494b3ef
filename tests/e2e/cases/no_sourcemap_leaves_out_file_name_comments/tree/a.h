/*
 * Declares A, with its definition left to another place in the program.
 */
#pragma once
int A();
