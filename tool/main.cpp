#include "Framework.h"

int main(int argc, char** argv) {
    // The whole run happens inside the constructor; every other ending is a process exit.
    Framework framework(argc, argv);
    return 0;
}
