/* Maps an op to a number through the cases included inside the switch: 1 gives 10, 2 gives 20, and
   other values drop out to the sum of two braces, 246 in ASCII. */
static const char open_brace = '{'; /* { */
static const char *const open_text = "{";
#include "ops.h"
int run(int op) {
    switch (op) {
#include "jumptable.h"
    }
    return open_brace + open_text[0];
}
