/*
 * Runs a short program from 1 through 8, 24 and 22, and prints "result 22".
 */
#include <stdio.h>

#include "opcodes.h"

int main(void) {
    const enum Opcode program[] = {OP_ADD, OP_MUL, OP_SUB, OP_HALT};
    printf("result %d\n", run(program, 1));
    return 0;
}
