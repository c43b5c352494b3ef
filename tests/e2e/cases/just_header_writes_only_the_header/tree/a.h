/*
 * Introduces A to each unit that includes this, once per unit.
 */
#pragma once
int A();
