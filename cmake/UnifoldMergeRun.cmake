# Runs one merge for unifold_merge(): cmake -DUNIFOLD_EXECUTABLE=<tool> -DUNIFOLD_SETTINGS=<file> -P
# this script. The settings file sets working_directory, depfile, makefile_directory, header,
# source and arguments.
#
# The tool runs verbosely: its "Reading file" progress lines name every file the merge read, and
# they become the depfile, so the build knows the includes as they are now, not as configured.
# When makefile_directory is set and the merge stopped reading a file, the Makefile generator's
# record of the old dependencies is dropped (see UnifoldMerge.cmake for why).

cmake_minimum_required(VERSION 3.20)

include(${UNIFOLD_SETTINGS})

get_filename_component(output_directory ${header} DIRECTORY)
file(MAKE_DIRECTORY ${output_directory})

execute_process(COMMAND ${UNIFOLD_EXECUTABLE} ${arguments} --verbose
                WORKING_DIRECTORY ${working_directory}
                OUTPUT_VARIABLE log
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    # Progress lines only bury the reason; the tool's own report is on standard error already.
    string(REGEX REPLACE "\\[Module: [^]]*\\] [^\n]*\n" "" report "${log}")
    message(FATAL_ERROR "Unifold failed (exit status ${status}) merging ${header}\n${report}")
endif()

# A file is named relative to the working directory ("./src/a.h") or absolutely ("/opt/x/a.h").
set(read_prefix "[Module: FileDictionary] Reading file: ")
string(LENGTH "${read_prefix}" read_prefix_length)
string(REGEX MATCHALL "\\[Module: FileDictionary\\] Reading file: [./][^\n]*" read_lines "${log}")

function(escape_for_depfile out path)
    string(REPLACE " " "\\ " path "${path}")
    string(REPLACE "#" "\\#" path "${path}")
    string(REPLACE "$" "$$" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(dependencies)
foreach(line IN LISTS read_lines)
    string(SUBSTRING "${line}" ${read_prefix_length} -1 path)
    get_filename_component(path ${path} ABSOLUTE BASE_DIR ${working_directory})
    escape_for_depfile(path ${path})
    list(APPEND dependencies ${path})
endforeach()

function(forget_recorded_dependencies)
    file(GLOB records ${makefile_directory}/CMakeFiles/*.dir/compiler_depend.internal)
    foreach(record IN LISTS records)
        # A merge running in parallel may remove a record between the glob and the read.
        execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${record}
                        OUTPUT_VARIABLE recorded ERROR_QUIET RESULT_VARIABLE read_status)
        string(FIND "${recorded}" "\n${header}\n" position)
        if(read_status EQUAL 0 AND position GREATER_EQUAL 0)
            file(REMOVE ${record})
        endif()
    endforeach()
endfunction()

if(makefile_directory AND EXISTS ${depfile})
    # Line continuations go first: a trailing backslash would escape CMake's list separator.
    file(READ ${depfile} previous)
    string(REPLACE " \\\n" "\n" previous "${previous}")
    string(REGEX MATCHALL "\n  [^\n]+" previous_dependencies "${previous}")
    foreach(previous IN LISTS previous_dependencies)
        string(SUBSTRING "${previous}" 3 -1 previous)
        if(NOT previous IN_LIST dependencies)
            forget_recorded_dependencies()
            break()
        endif()
    endforeach()
endif()

escape_for_depfile(escaped_header ${header})
set(content "${escaped_header}:")
foreach(path IN LISTS dependencies)
    string(APPEND content " \\\n  ${path}")
endforeach()
file(WRITE ${depfile} "${content}\n")
