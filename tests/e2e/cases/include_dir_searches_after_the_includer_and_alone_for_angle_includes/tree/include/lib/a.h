/*
 * Declares A for sources that find this header through an include directory.
 */
#pragma once
int A();
