/*
 * Declares old_header, a function without parameters that returns an int.
 */
#pragma once
int old_header();
