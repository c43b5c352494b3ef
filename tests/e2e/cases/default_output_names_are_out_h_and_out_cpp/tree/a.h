/*
 * Declares A; a program that calls it needs exactly one definition elsewhere.
 */
#pragma once
int A();
