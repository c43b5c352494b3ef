#include "Framework.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    // The whole run happens inside the constructor; every other ending is a process exit.
    const Framework framework(argc, argv);
    // Every output is closed by now. Freeing each loaded file's record one by one would cost a
    // tenth of a run over many small files; the system takes the whole memory back at once.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
