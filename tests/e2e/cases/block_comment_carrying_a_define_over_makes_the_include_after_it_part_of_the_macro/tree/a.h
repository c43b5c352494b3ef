/*
 * Defines a variable rather than declaring it, so only one source of a program may include this.
 */
#pragma once
int fromTheHeader = 1;
