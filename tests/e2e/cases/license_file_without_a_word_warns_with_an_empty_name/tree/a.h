/*
 * Gives sources a shared prototype of A, keeping their calls consistent.
 */
#pragma once
int A();
