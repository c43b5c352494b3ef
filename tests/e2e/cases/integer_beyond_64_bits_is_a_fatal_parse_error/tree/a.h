/*
 * Declares A only; calling it without a linked definition fails at link time.
 */
#pragma once
int A();
