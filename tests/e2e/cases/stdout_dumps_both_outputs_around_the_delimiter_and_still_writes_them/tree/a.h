/*
 * Declares A as a plain function; no state or types come with it.
 */
#pragma once
int A();
