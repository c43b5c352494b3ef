/*
 * Computes run's result by adding two brace characters as integers, in ASCII 123 + 123 = 246.
 */
#include "out.h"
static const char open_brace = '{'; /* { */
static const char *const open_text = "{";
int run(int op) {
    switch (op) {
    }
    return open_brace + open_text[0];
}

