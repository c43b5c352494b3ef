#include "DriverErrors.h"
#include "Framework.h"
#include "StandardOutput.h"
#include "TemporaryFiles.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

int main(int argc, char** argv) {
    // Wherever memory runs out, the run ends with its fatal line instead of an abort.
    std::set_new_handler(DriverErrors::ExitOutOfMemory);
    StandardOutput::Install();
    // An interrupted run leaves no half-written output behind.
    TemporaryFiles::RemoveOnInterrupt();
    try {
        // The whole run happens inside the constructor; every other ending is a process exit.
        const Framework framework(argc, argv);
    } catch (const std::bad_alloc&) {
        DriverErrors::ExitOutOfMemory();
    }
    StandardOutput::Close();
#ifdef UNIFOLD_FREE_AT_EXIT
    // Sanitizer builds end through every destructor, so that the leak checker runs and sees all
    // memory given back.
    return EXIT_SUCCESS;
#else
    // Every output is closed by now. Freeing each loaded file's record one by one would cost a
    // tenth of a run over many small files; the system takes the whole memory back at once.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
#endif
}
