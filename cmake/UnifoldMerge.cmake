# unifold_merge(): merge a C++ project into <NAME>.h and <NAME>.cpp at build time.
#
# Installed as <prefix>/lib/cmake/Unifold/UnifoldMerge.cmake beside UnifoldConfig.cmake, so
# find_package(Unifold CONFIG) defines the function; include() of the file works as well. In the
# Unifold source tree it is cmake/UnifoldMerge.cmake.
#
#   unifold_merge(NAME <name> ENTRY <file>... [INCLUDE_DIRS <dir>...]
#                 [STRIP_COMMENTS] [MINIFY] [NO_SOURCEMAP] [LINE_DIRECTIVES]
#                 [SINGLE_HEADER [IMPLEMENTATION_MACRO <macro>]]
#                 [DEFINES <definition>...] [LICENSE_FILE <file>]
#                 [OUTPUT_DIRECTORY <dir>] [TARGET <target>])
#
# Adds a custom command whose outputs are <dir>/<name>.h and <dir>/<name>.cpp (<dir> defaults to
# CMAKE_CURRENT_BINARY_DIR) and a target, <name>_merge unless TARGET names another, that depends on
# them. INCLUDE_DIRS are the search directories for includes, in order (the tool's --include-dir):
# a quoted include is looked for beside its includer first, an angle-bracket include only there.
# With SINGLE_HEADER the only output is <dir>/<name>.h, holding the sources behind the
# implementation macro (IMPLEMENTATION_MACRO, by default <NAME>_IMPLEMENTATION); exactly one
# translation unit defines it before including the header. LINE_DIRECTIVES marks the merged text
# with #line, so that compiler errors and debuggers name the project's files (relative to
# CMAKE_CURRENT_SOURCE_DIR) and their lines.
# ENTRY, INCLUDE_DIRS, LICENSE_FILE and a relative OUTPUT_DIRECTORY are taken relative to
# CMAKE_CURRENT_SOURCE_DIR / CMAKE_CURRENT_BINARY_DIR as usual; the tool runs in
# CMAKE_CURRENT_SOURCE_DIR, so the source-map comments name files relative to it and the outputs do
# not depend on where the tree is checked out. Each DEFINES entry becomes one "#define <entry>" line.
#
# The command re-runs when the tool, the options, the licence file or any file the merge read
# changes: every run has the tool write a depfile of the files it read, so headers that are
# included later are picked up without re-configuring. Needs the Ninja or a Makefile generator.
#
# Sets <name>_MERGED_HEADER and <name>_MERGED_SOURCE (empty with SINGLE_HEADER) in the caller's
# scope. A target of the same
# directory that compiles them should also add_dependencies() on the merge target, so that a
# parallel build never runs the merge twice at once.
#
# The tool is the target Unifold::Unifold (from find_package(Unifold) or the Unifold source tree),
# or else the program in the cache variable UNIFOLD_EXECUTABLE, by default the Unifold installed
# beside this file or found on the PATH.

include_guard(GLOBAL)


# Bracket arguments keep every character of a value, quotes and backslashes included.
function(_unifold_merge_quote out value)
    set(equals "=")
    while(value MATCHES "]${equals}]")
        string(APPEND equals "=")
    endwhile()
    set(${out} "[${equals}[${value}]${equals}]" PARENT_SCOPE)
endfunction()

# Functions run under the policies in force where they are defined: CMP0116 makes the depfile's
# paths mean the same with the Ninja and the Makefile generators.
cmake_policy(PUSH)
cmake_policy(SET CMP0116 NEW)

function(unifold_merge)
    cmake_parse_arguments(
        PARSE_ARGV 0 arg "STRIP_COMMENTS;MINIFY;NO_SOURCEMAP;LINE_DIRECTIVES;SINGLE_HEADER"
        "NAME;LICENSE_FILE;OUTPUT_DIRECTORY;TARGET;IMPLEMENTATION_MACRO"
        "ENTRY;INCLUDE_DIRS;DEFINES")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "unifold_merge: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_NAME)
        message(FATAL_ERROR "unifold_merge: NAME is required")
    endif()
    if(NOT arg_ENTRY)
        message(FATAL_ERROR "unifold_merge: ENTRY needs at least one file")
    endif()
    if(arg_IMPLEMENTATION_MACRO AND NOT arg_SINGLE_HEADER)
        message(FATAL_ERROR "unifold_merge: IMPLEMENTATION_MACRO needs SINGLE_HEADER")
    endif()

    # Taken from where the function is defined: include_guard() skips the file in every later
    # directory that includes it, so variables set beside the function would be unset there.
    set(module_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(run_script ${module_dir}/UnifoldMergeRun.cmake)

    if(TARGET Unifold::Unifold)
        get_target_property(tool_target Unifold::Unifold ALIASED_TARGET)
        if(NOT tool_target)
            set(tool_target Unifold::Unifold)
        endif()
        set(tool_command $<TARGET_FILE:${tool_target}>)
        set(tool_dependency ${tool_target})
    else()
        # Included straight from an install: the tool is then beside lib/cmake/Unifold.
        find_program(UNIFOLD_EXECUTABLE Unifold
                     HINTS ${module_dir}/../../../bin
                           ${module_dir}/../../../../bin
                     DOC "The Unifold tool that unifold_merge() runs")
        if(NOT UNIFOLD_EXECUTABLE)
            message(FATAL_ERROR "unifold_merge: no Unifold tool; use find_package(Unifold) "
                                "or set UNIFOLD_EXECUTABLE")
        endif()
        set(tool_command ${UNIFOLD_EXECUTABLE})
        set(tool_dependency ${UNIFOLD_EXECUTABLE})
    endif()

    set(target ${arg_NAME}_merge)
    if(arg_TARGET)
        set(target ${arg_TARGET})
    endif()
    set(output_directory ${CMAKE_CURRENT_BINARY_DIR})
    if(arg_OUTPUT_DIRECTORY)
        get_filename_component(output_directory ${arg_OUTPUT_DIRECTORY} ABSOLUTE
                               BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(header ${output_directory}/${arg_NAME}.h)
    set(source ${output_directory}/${arg_NAME}.cpp)
    set(outputs ${header} ${source})
    set(comment "Merging ${arg_NAME}.h and ${arg_NAME}.cpp with Unifold")
    if(arg_SINGLE_HEADER)
        set(source "")
        set(outputs ${header})
        set(comment "Merging the single header ${arg_NAME}.h with Unifold")
    endif()
    set(working_directory ${CMAKE_CURRENT_SOURCE_DIR})

    # The tool resolves every path against its working directory, so all of them are passed
    # relative to it.
    set(arguments --in)
    set(entries)
    foreach(entry IN LISTS arg_ENTRY)
        get_filename_component(entry ${entry} ABSOLUTE BASE_DIR ${working_directory})
        list(APPEND entries ${entry})
        file(RELATIVE_PATH entry ${working_directory} ${entry})
        list(APPEND arguments ${entry})
    endforeach()
    if(arg_INCLUDE_DIRS)
        list(APPEND arguments --include-dir)
        foreach(directory IN LISTS arg_INCLUDE_DIRS)
            get_filename_component(directory ${directory} ABSOLUTE BASE_DIR ${working_directory})
            file(RELATIVE_PATH directory ${working_directory} ${directory})
            # The working directory itself is relative "" to itself, which names no directory.
            if(directory STREQUAL "")
                set(directory .)
            endif()
            list(APPEND arguments ${directory})
        endforeach()
    endif()
    file(RELATIVE_PATH out ${working_directory} ${output_directory}/${arg_NAME})
    list(APPEND arguments --out ${out})
    if(arg_STRIP_COMMENTS)
        list(APPEND arguments --strip-comments)
    endif()
    if(arg_MINIFY)
        list(APPEND arguments --minify)
    endif()
    if(arg_NO_SOURCEMAP)
        list(APPEND arguments --no-sourcemap)
    endif()
    if(arg_LINE_DIRECTIVES)
        list(APPEND arguments --line-directives)
    endif()
    if(arg_SINGLE_HEADER)
        list(APPEND arguments --single-header)
    endif()
    if(arg_IMPLEMENTATION_MACRO)
        list(APPEND arguments --implementation-macro ${arg_IMPLEMENTATION_MACRO})
    endif()
    if(arg_DEFINES)
        list(APPEND arguments --define ${arg_DEFINES})
    endif()
    set(license)
    if(arg_LICENSE_FILE)
        # The tool opens the licence file by the name given, so an absolute name is safe.
        get_filename_component(license ${arg_LICENSE_FILE} ABSOLUTE BASE_DIR ${working_directory})
        list(APPEND arguments --license-file ${license})
    endif()

    # The settings travel in a file rather than on the command line: list values survive intact,
    # and the file changes (and triggers a new merge) only when the options do.
    set(settings_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.unifold.cmake)
    set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${target}.unifold.d)
    # Makefile generators keep, in each target's compiler_depend.internal, every dependency a
    # depfile ever named, and one that no longer exists makes the merge run on every build. The
    # run script drops that record whenever the merge stops reading a file; CMake rebuilds it from
    # the depfile on the next build.
    set(makefile_directory "")
    if(CMAKE_GENERATOR MATCHES "Makefiles")
        set(makefile_directory ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(settings "")
    foreach(variable IN ITEMS working_directory depfile makefile_directory header source)
        _unifold_merge_quote(quoted "${${variable}}")
        string(APPEND settings "set(${variable} ${quoted})\n")
    endforeach()
    string(APPEND settings "set(arguments)\n")
    foreach(argument IN LISTS arguments)
        _unifold_merge_quote(quoted "${argument}")
        string(APPEND settings "list(APPEND arguments ${quoted})\n")
    endforeach()
    set(previous_settings "")
    if(EXISTS ${settings_file})
        file(READ ${settings_file} previous_settings)
    endif()
    if(NOT previous_settings STREQUAL settings)
        file(WRITE ${settings_file} "${settings}")
    endif()

    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -DUNIFOLD_EXECUTABLE=${tool_command}
                -DUNIFOLD_SETTINGS=${settings_file} -P ${run_script}
        DEPENDS ${tool_dependency} ${entries} ${license} ${settings_file}
                ${run_script}
        DEPFILE ${depfile}
        WORKING_DIRECTORY ${working_directory}
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${outputs})

    set(${arg_NAME}_MERGED_HEADER ${header} PARENT_SCOPE)
    set(${arg_NAME}_MERGED_SOURCE ${source} PARENT_SCOPE)
endfunction()

cmake_policy(POP)
