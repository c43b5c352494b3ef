/*
 * Declares A, so callers compile without seeing its body.
 */
#pragma once
int A();
