# The warnings every target of the project is built with, as the interface target
# unifold_warnings. UNIFOLD_WARNINGS_AS_ERRORS turns them into errors; CI builds switch it on, so
# that a warning stops a change from landing without breaking a user's build on a newer compiler.
option(UNIFOLD_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (CI builds)" OFF)
if(NOT TARGET unifold_warnings)
    add_library(unifold_warnings INTERFACE)
    target_compile_options(unifold_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion
        $<$<BOOL:${UNIFOLD_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
