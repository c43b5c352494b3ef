/*
 * Declares A, leaving its body to a source file.
 */
#pragma once
int A();
