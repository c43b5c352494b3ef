/*
 * Names the operations and declares run, whose program must end with OP_HALT.
 */
#ifndef OPCODES_H
#define OPCODES_H

enum Opcode { OP_ADD, OP_SUB, OP_MUL, OP_HALT };

int run(const enum Opcode *program, int accumulator);

#endif
