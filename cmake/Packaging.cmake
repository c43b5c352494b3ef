# Install layout shared by `cmake --install` and `cpack`: two CMake packages, Tavlo's pkg-config
# file, the man page, the bash completion and the Debian package metadata.
include(CMakePackageConfigHelpers)

# 0.x releases may break the interface with every minor step.
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TavloConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/TavloConfig.cmake
                              INSTALL_DESTINATION ${TAVLO_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TavloConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TavloConfig.cmake ${PROJECT_BINARY_DIR}/TavloConfigVersion.cmake
        DESTINATION ${TAVLO_INSTALL_CMAKEDIR})

if(TARGET Unifold)
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/UnifoldConfig.cmake.in
                                  ${PROJECT_BINARY_DIR}/UnifoldConfig.cmake
                                  INSTALL_DESTINATION ${UNIFOLD_INSTALL_CMAKEDIR})
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/UnifoldConfigVersion.cmake
                                     COMPATIBILITY SameMinorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/UnifoldConfig.cmake
                  ${PROJECT_BINARY_DIR}/UnifoldConfigVersion.cmake
                  ${PROJECT_SOURCE_DIR}/cmake/UnifoldMerge.cmake
                  ${PROJECT_SOURCE_DIR}/cmake/UnifoldMergeRun.cmake
            DESTINATION ${UNIFOLD_INSTALL_CMAKEDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/docs/Unifold.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# For builds that use pkg-config rather than CMake: pkg-config --cflags --libs tavlo.
set(TAVLO_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH TAVLO_PC_PREFIX_FROM_PCFILEDIR /prefix/${TAVLO_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" TAVLO_PC_PREFIX_FROM_PCFILEDIR "${TAVLO_PC_PREFIX_FROM_PCFILEDIR}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/tavlo.pc.in ${PROJECT_BINARY_DIR}/tavlo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tavlo.pc DESTINATION ${TAVLO_PKGCONFIG_DIR})

if(TARGET Unifold)
    # bash-completion loads a command's completion from a file named after the command.
    install(FILES ${PROJECT_SOURCE_DIR}/completions/Unifold.bash
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME Unifold)
endif()

set(CPACK_PACKAGE_NAME unifold)
set(CPACK_PACKAGE_VENDOR "The Unifold developers")
set(CPACK_PACKAGE_CONTACT "Unifold developers <unifold@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(UNIFOLD_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(UNIFOLD_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6")
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${PROJECT_DESCRIPTION}.
The Unifold command-line tool with its man page and bash completion, the
CMake function unifold_merge() for merging at build time, and Tavlo, the
static C++17 command-line argument library with its headers, CMake package
and pkg-config file.")
include(CPack)
