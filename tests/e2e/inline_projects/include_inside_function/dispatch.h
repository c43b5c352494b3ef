/* The cases of the interpreter's switch; included inside its body. */
case OP_ADD:
    accumulator += 7;
    break;
case OP_SUB:
    accumulator -= 2;
    break;
case OP_MUL:
    accumulator *= 3;
    break;
