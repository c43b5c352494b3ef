/*
 * Declares A, so a call with arguments is rejected when compiled as C++.
 */
#pragma once
int A();
