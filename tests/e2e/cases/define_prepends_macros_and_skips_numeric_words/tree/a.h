/*
 * Declares A once per unit, however often the header is included.
 */
#pragma once
int A();
