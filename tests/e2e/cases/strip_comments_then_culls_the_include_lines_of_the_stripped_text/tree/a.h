/*
 * Declares g, which f in a.cpp calls and returns.
 */
#pragma once
int g();
