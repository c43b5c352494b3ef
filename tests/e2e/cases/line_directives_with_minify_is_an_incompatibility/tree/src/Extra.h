/*
 * Declares Extra, which Extra.cpp defines as returning 1.
 */
#pragma once
int Extra();
