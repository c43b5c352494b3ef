/*
 * Defines X as 0, the value that main in out.cpp returns.
 */
#pragma once
#define X 0
