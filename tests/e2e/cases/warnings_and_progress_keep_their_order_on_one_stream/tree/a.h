/*
 * Declares A once per unit, without defining it.
 */
#pragma once
int A();
