/*
 * Provides the prototype of A and no other names.
 */
#pragma once
int A();
