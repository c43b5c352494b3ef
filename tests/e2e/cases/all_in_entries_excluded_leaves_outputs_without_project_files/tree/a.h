/*
 * Declares A and defines nothing, so any number of sources can include it.
 */
#pragma once
int A();
