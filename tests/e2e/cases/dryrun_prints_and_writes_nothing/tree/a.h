/*
 * Holds a prototype only, so including it adds no code to a unit.
 */
#pragma once
int A();
