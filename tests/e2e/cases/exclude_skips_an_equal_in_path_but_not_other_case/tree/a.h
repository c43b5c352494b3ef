/*
 * Declares A with external linkage, to be defined in one source.
 */
#pragma once
int A();
