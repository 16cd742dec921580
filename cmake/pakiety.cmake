# Packages a user downloads, made by CPack: from build/windows a ZIP of both
# programs, the page, a README.txt, the licence and the third-party notices
# (all three texts with CR LF); from build/native a .deb of quorvel-cli that
# puts it in /usr/bin, the page in /usr/share/quorvel, its manual page in
# /usr/share/man/man1 and, in /usr/share/doc/quorvel-cli, the copyright file
# (Debian's machine-readable form) and the changelog made from CHANGELOG.md.
set(CPACK_PACKAGE_VENDOR "Quorvel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Experience-points table as a Pawn array, include, CSV or JSON")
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
    # The texts for Windows: CR LF, and the README for the ZIP's own files in
    # place of the repository's. Made again whenever their sources change.
    set(teksty_windows
        ${PROJECT_SOURCE_DIR}/pakiety/README.txt README.txt
        ${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt
        ${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES THIRD-PARTY-NOTICES.txt)
    while(teksty_windows)
        list(POP_FRONT teksty_windows zrodlo cel)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zrodlo})
        file(READ ${zrodlo} tekst)
        if(cel STREQUAL "README.txt")
            string(CONFIGURE "${tekst}" tekst @ONLY)
        endif()
        string(REPLACE "\r\n" "\n" tekst "${tekst}")
        string(REPLACE "\n" "\r\n" tekst "${tekst}")
        set(byl "")
        if(EXISTS ${PROJECT_BINARY_DIR}/teksty/${cel})
            file(READ ${PROJECT_BINARY_DIR}/teksty/${cel} byl)
        endif()
        if(NOT byl STREQUAL tekst)
            file(WRITE ${PROJECT_BINARY_DIR}/teksty/${cel} "${tekst}")
        endif()
        install(FILES ${PROJECT_BINARY_DIR}/teksty/${cel} DESTINATION .)
    endwhile()
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_NAME quorvel)
    set(CPACK_PACKAGE_FILE_NAME quorvel-${PROJECT_VERSION}-windows-x64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    install(TARGETS quorvel-cli RUNTIME DESTINATION bin)
    install(FILES ${QUORVEL_STRONA} DESTINATION share/quorvel OPTIONAL)

    # Who the .deb names as its maintainer, and its changelog as having made
    # it: the packager's own name and address, which only the packager can
    # give. There is none by default: the programs and the tests need none,
    # and cpack refuses to make the .deb without one (cmake/cpack_projekt.cmake).
    set(QUORVEL_OPIEKUN "" CACHE STRING
        "The .deb's maintainer, \"Name <address>\": whoever makes and answers for the package")
    if(QUORVEL_OPIEKUN STREQUAL "")
        message(STATUS "Packages: the .deb needs a maintainer: configure with -DQUORVEL_OPIEKUN=\"Name <address>\"")
    elseif(NOT QUORVEL_OPIEKUN MATCHES "^[^<>]*[^<> ] <[^<>@ ]+@[^<>@ ]+>$")
        message(FATAL_ERROR "QUORVEL_OPIEKUN is \"${QUORVEL_OPIEKUN}\": it should be \"Name <address>\"")
    endif()

    # The manual page and the changelog, gzipped -9n (no name or time inside, as
    # Debian asks), and the copyright file.
    find_program(GZIP gzip REQUIRED)
    set(dokumenty ${PROJECT_BINARY_DIR}/dokumenty)
    add_custom_command(
        OUTPUT ${dokumenty}/quorvel-cli.1.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dokumenty}
        COMMAND ${CMAKE_COMMAND} -DWE=${PROJECT_SOURCE_DIR}/docs/quorvel-cli.1 -DWY=${dokumenty}/quorvel-cli.1.gz
                -DGZIP=${GZIP} -P ${PROJECT_SOURCE_DIR}/cmake/gzip9n.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/quorvel-cli.1 ${PROJECT_SOURCE_DIR}/cmake/gzip9n.cmake
        COMMENT "The manual page, gzipped" VERBATIM)
    set(pliki_dokumentow ${dokumenty}/quorvel-cli.1.gz)
    if(NOT QUORVEL_OPIEKUN STREQUAL "")
        add_custom_command(
            OUTPUT ${dokumenty}/changelog.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dokumenty}
            COMMAND ${CMAKE_COMMAND} -DZRODLO=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DCEL=${dokumenty}/changelog.gz
                    -DPAKIET=quorvel-cli -DOPIEKUN=${QUORVEL_OPIEKUN} -DGZIP=${GZIP}
                    -P ${PROJECT_SOURCE_DIR}/cmake/changelog_debiana.cmake
            DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/changelog_debiana.cmake
            COMMENT "The Debian changelog from CHANGELOG.md, gzipped" VERBATIM)
        list(APPEND pliki_dokumentow ${dokumenty}/changelog.gz)
    endif()
    add_custom_target(dokumenty ALL DEPENDS ${pliki_dokumentow})
    install(FILES ${dokumenty}/quorvel-cli.1.gz DESTINATION share/man/man1)
    install(FILES pakiety/copyright DESTINATION share/doc/quorvel-cli)
    # Made only with a maintainer; without one there is no .deb either.
    install(FILES ${dokumenty}/changelog.gz DESTINATION share/doc/quorvel-cli OPTIONAL)

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME quorvel-cli)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVEL_OPIEKUN}")
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_projekt.cmake)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the libc and libstdc++ it was linked against
    set(CPACK_STRIP_FILES ON)              # the native preset builds with debug information
    # The folders and files as Debian has them, whatever the packager's umask.
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # Below the summary, in lines that CPack indents by one space: at most 79
    # characters each, so that no line of the control file passes 80.
    string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "The generate command of the Quorvel window, from a terminal: quorvel-cli"
        "writes the experience points of every level up to the highest as one Pawn"
        "array declaration, a Pawn include, CSV or JSON, with the same checks and the"
        "same Polish messages as the window. The package also holds quorvel.html,"
        "the same generator as one web page that works offline.")
endif()
include(CPack)
