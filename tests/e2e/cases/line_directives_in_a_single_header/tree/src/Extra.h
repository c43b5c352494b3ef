/*
 * Declares Extra, to be defined in one source.
 */
#pragma once
int Extra();
