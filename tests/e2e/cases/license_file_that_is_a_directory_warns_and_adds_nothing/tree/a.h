/*
 * Declares A, which callers can use before its definition is linked in.
 */
#pragma once
int A();
