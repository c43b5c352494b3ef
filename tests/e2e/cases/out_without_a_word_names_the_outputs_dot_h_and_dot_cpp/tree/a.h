/*
 * Declares A; it creates no storage and no code by itself.
 */
#pragma once
int A();
