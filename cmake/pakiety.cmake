# Packages a user downloads, made by CPack: from build/windows a ZIP of both
# programs, the page and the README, from build/native a .deb of quorvel-cli
# that puts it in /usr/bin and the page in /usr/share/quorvel.
set(CPACK_PACKAGE_VENDOR "Quorvel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Experience-points table of every level, as one Pawn array declaration")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pakiety)

# The page as one file goes in both packages when the web preset has built it
# (build/web/quorvel.html); packing never builds it, so build the web preset
# first for a package with the page. Which way it goes is said here and again
# when installing, since the page may be built after this configure.
set(QUORVEL_STRONA ${PROJECT_SOURCE_DIR}/build/web/quorvel.html CACHE FILEPATH
    "The page as one file that the packages carry, where it exists (the web preset's output)")
if(EXISTS ${QUORVEL_STRONA})
    message(STATUS "Packages: with the page ${QUORVEL_STRONA}")
else()
    message(STATUS "Packages: without the page, as ${QUORVEL_STRONA} is not built (the web preset builds it)")
endif()
install(CODE "
    if(EXISTS \"${QUORVEL_STRONA}\")
        message(STATUS \"The page goes in: ${QUORVEL_STRONA}\")
    else()
        message(STATUS \"The page is left out: ${QUORVEL_STRONA} is not built (the web preset builds it)\")
    endif()")

if(WIN32)
    install(TARGETS quorvel quorvel-cli RUNTIME DESTINATION .)
    install(FILES ${QUORVEL_STRONA} DESTINATION . OPTIONAL)
    install(FILES README.md DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_NAME quorvel)
    set(CPACK_PACKAGE_FILE_NAME quorvel-${PROJECT_VERSION}-windows-x64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    install(TARGETS quorvel-cli RUNTIME DESTINATION bin)
    install(FILES ${QUORVEL_STRONA} DESTINATION share/quorvel OPTIONAL)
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
