/* Right copy, the same code. */
#pragma once
int Shared();
