/*
 * Declares run, which vm.c defines as a switch over op.
 */
#pragma once
int run(int op);
