/* Left copy. */
#pragma once
int Shared();
