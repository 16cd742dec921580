# Packages a user downloads, made by CPack: from build/windows a ZIP of both
# programs, the page and the README, from build/native a .deb of quorvel-cli
# that puts it in /usr/bin and the page in /usr/share/quorvel.
set(CPACK_PACKAGE_VENDOR "Quorvel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Experience-points table of every level, as one Pawn array declaration")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pakiety)

# The page as one file goes in both packages. It is the web preset's output;
# the project's own presets have packing build it first (which needs the
# page's toolchain and node), so a package never holds an old page. A plain
# build installs the page only if it was built beforehand.
option(QUORVEL_STRONA_W_PAKIETACH "Build the page with the web preset when packing or installing" OFF)
set(QUORVEL_STRONA ${CMAKE_SOURCE_DIR}/build/web/quorvel.html)
if(QUORVEL_STRONA_W_PAKIETACH AND CMAKE_HOST_UNIX)
    install(CODE "
        execute_process(COMMAND \"${CMAKE_COMMAND}\" --preset web WORKING_DIRECTORY \"${CMAKE_SOURCE_DIR}\"
                        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND \"${CMAKE_COMMAND}\" --build --preset web --target strona
                        WORKING_DIRECTORY \"${CMAKE_SOURCE_DIR}\" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)")
    set(STRONA_OPCJE "")
else()
    set(STRONA_OPCJE OPTIONAL)
endif()

if(WIN32)
    install(TARGETS quorvel quorvel-cli RUNTIME DESTINATION .)
    install(FILES ${QUORVEL_STRONA} DESTINATION . ${STRONA_OPCJE})
    install(FILES README.md DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_NAME quorvel)
    set(CPACK_PACKAGE_FILE_NAME quorvel-${PROJECT_VERSION}-windows-x64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    install(TARGETS quorvel-cli RUNTIME DESTINATION bin)
    install(FILES ${QUORVEL_STRONA} DESTINATION share/quorvel ${STRONA_OPCJE})
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME quorvel-cli)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel developers <quorvel@localhost>")
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the libc and libstdc++ it was linked against
    set(CPACK_STRIP_FILES ON)              # the native preset builds with debug information
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "The generate command of the Quorvel window, from a terminal: writes the experience\n points of every level up to the highest as one Pawn array declaration.")
endif()
include(CPack)
