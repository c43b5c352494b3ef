/*
 * Declares A alone, so several units can include it without clashing.
 */
#pragma once
int A();
