/*
 * Executes operations until OP_HALT; the included cases work directly on the local accumulator.
 */
#include "opcodes.h"

int run(const enum Opcode *program, int accumulator) {
    for (; *program != OP_HALT; ++program) {
        switch (*program) {
#include "dispatch.h"
        /* An operation without a case ends the run at once and discards the accumulator. */
        default:
            return -1;
        }
    }
    return accumulator;
}
