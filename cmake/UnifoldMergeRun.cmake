# Runs one merge for unifold_merge(): cmake -DUNIFOLD_EXECUTABLE=<tool> -DUNIFOLD_SETTINGS=<file> -P
# this script. The settings file sets working_directory, depfile, makefile_directory, header,
# source (empty for a single header) and arguments.
#
# The tool writes a depfile of every file it read, so the build knows the includes as they are now,
# not as configured. Its names are relative to the tool's working directory, while CMake reads
# relative names in a depfile against the binary directory, so this script gives them their
# absolute form. When makefile_directory is set and the merge stopped reading a file, the Makefile
# generator's record of the old dependencies is dropped (see UnifoldMerge.cmake for why).

cmake_minimum_required(VERSION 3.20)

include(${UNIFOLD_SETTINGS})

get_filename_component(output_directory ${header} DIRECTORY)
file(MAKE_DIRECTORY ${output_directory})

# The tool takes every path relative to its working directory.
set(tool_depfile ${depfile}.tool)
file(RELATIVE_PATH tool_depfile_argument ${working_directory} ${tool_depfile})
execute_process(COMMAND ${UNIFOLD_EXECUTABLE} ${arguments} --depfile ${tool_depfile_argument}
                WORKING_DIRECTORY ${working_directory}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    # The tool's own report is on standard error already.
    message(FATAL_ERROR "Unifold failed (exit status ${status}) merging ${header}")
endif()

function(escape_for_depfile out path)
    string(REPLACE " " "\\ " path "${path}")
    string(REPLACE "#" "\\#" path "${path}")
    string(REPLACE "$" "$$" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The tool writes "<targets>: <first>", then one prerequisite per continued line, each already
# escaped. A file is named relative to the working directory ("./src/a.h") or absolutely
# ("/opt/x/a.h", and the licence, which unifold_merge() passes by its absolute name).
file(READ ${tool_depfile} rule)
file(REMOVE ${tool_depfile})
string(REPLACE " \\\n  " "\n" rule "${rule}")
# An escaped name holds no colon followed by a blank: the first one ends the targets.
string(FIND "${rule}" ": " colon)
if(colon LESS 0)
    set(rule "")
else()
    math(EXPR first "${colon} + 2")
    string(SUBSTRING "${rule}" ${first} -1 rule)
endif()
string(STRIP "${rule}" rule)
escape_for_depfile(escaped_working_directory ${working_directory})
set(dependencies)
if(NOT rule STREQUAL "")
    string(REPLACE "\n" ";" prerequisites "${rule}")
    foreach(path IN LISTS prerequisites)
        if(path MATCHES "^\\./")
            string(SUBSTRING "${path}" 1 -1 path)
            set(path "${escaped_working_directory}${path}")
        endif()
        list(APPEND dependencies "${path}")
    endforeach()
endif()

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
