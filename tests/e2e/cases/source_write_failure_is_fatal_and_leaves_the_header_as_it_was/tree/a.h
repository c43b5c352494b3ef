/*
 * Declares A for callers and leaves its body to a source file.
 */
#pragma once
int A();
