/*
 * Prints values built from macros whose splices, comments and blanks decide where tokens and
 * directives end.
 */
#include <cstdio>

#define PARENTHESISED (1 + 2)
#define TWICE(x) ((x) * 2)
#define SUM(a, b) \
    ((a) + \
     (b))
#define LONG_MACRO \
    3
static const int kNine = 9;
#define PICK(c) (c) ? 0 :      \
    ::kNine
#define NEGATED(x) 1 - \
    -(x)
#define DECLARE(name) static\
    int name = 8
DECLARE(declared);
#define COMMENTED 1 /* a comment that
                       spans lines */ + 2

int afterMacro = 4;
#define EMPTY_TAIL 5 \

int afterEmptyTail = 6;

#if defined(PARENTHESISED) && TWICE(2) == 4
static const int kBranch = 1;
#else
static const int kBranch = 0;
#endif

    #define INDENTED 7
int main()
{
    int total = PARENTHESISED * 10 + TWICE(3) + SUM(1, 2) + LONG_MACRO; int other = INDENTED;
    // PICK has no outer parentheses, so its false branch takes in the rest of the line: 9 + 3 + 8
    // + 3 = 23, which brings total from 42 to 65.
    total += PICK(false) + NEGATED(2) + declared + COMMENTED;
    std::printf("%d %d %d %d %d %d\n", total, other, afterMacro, EMPTY_TAIL, afterEmptyTail, kBranch);
    return 0;
}
