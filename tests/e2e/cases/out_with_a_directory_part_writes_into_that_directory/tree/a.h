/*
 * Provides A's signature, which its definition has to match.
 */
#pragma once
int A();
