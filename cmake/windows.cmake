# Windows build: the window program and the terminal program, 64-bit, console
# subsystem, linked statically so that they need no MinGW DLL on a user's
# machine, and stripped in a Release build.
enable_language(RC)

# The file and memory operations over Win32 (object libraries, so that the
# table code finds them whatever the link order): the window's names are in
# the ANSI code page, quorvel-cli's in UTF-8, taken from its wide command line.
add_library(operacje_win32 OBJECT win32/pliki_win32.cpp)
target_link_libraries(operacje_win32 PUBLIC tabela)
add_library(operacje_win32_utf8 OBJECT win32/pliki_win32.cpp)
target_compile_definitions(operacje_win32_utf8 PRIVATE QUORVEL_NAZWY_UTF8)
target_link_libraries(operacje_win32_utf8 PUBLIC tabela)

# What each of the two programs gets: the version in a VERSIONINFO resource,
# which Windows shows in the file's Properties, and the static, stripped link.
function(program_windows cel opis)
    set(NAZWA ${cel})
    set(OPIS ${opis})
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/win32/wersja.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${cel}.rc @ONLY)
    target_sources(${cel} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${cel}.rc)
    target_link_options(${cel} PRIVATE -static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
endfunction()

add_executable(quorvel okno/main.cpp okno/operacje_okna.cpp okno/dlugie_nacisniecie.cpp)
target_link_libraries(quorvel PRIVATE operacje_win32)
program_windows(quorvel "Quorvel: tabela punktów doświadczenia dla Pawn")

target_sources(quorvel-cli PRIVATE terminal/terminal_win32.cpp)
target_link_libraries(quorvel-cli PRIVATE operacje_win32_utf8)
program_windows(quorvel-cli "Quorvel z wiersza poleceń: tabela punktów doświadczenia dla Pawn")

if(NOT BUILD_TESTING)
    return()
endif()

# The test driver that works the window as a user would (see tests/e2e).
add_executable(kierowca tests/e2e/kierowca.cpp)
target_link_options(kierowca PRIVATE -static -static-libgcc -static-libstdc++)

# Reads a program's version resource back as Windows shows it (see tests/e2e).
add_executable(wersja tests/e2e/wersja.cpp)
target_link_options(wersja PRIVATE -static -static-libgcc -static-libstdc++)
target_link_libraries(wersja PRIVATE version)

# The tests below run the programs under Wine, so they belong to the cross
# build on Linux; a build on Windows itself makes just the programs and the
# test programs.
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()

# The programs' imports must all be DLLs of Windows itself, and a Release
# build carries no debug sections.
foreach(program quorvel quorvel-cli)
    add_test(NAME imports.${program}
             COMMAND ${CMAKE_COMMAND} -DOBJDUMP=x86_64-w64-mingw32-objdump -DEXE=$<TARGET_FILE:${program}>
                     -DRELEASE=$<CONFIG:Release> -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/importy.cmake)
endforeach()

# End-to-end tests: the real programs under Xvfb and Wine, one case per test,
# one after another (they share the Wine prefix the first test makes).
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_FOUND)
    message(STATUS "Python 3 not found: the end-to-end tests are left out")
    return()
endif()
set(E2E ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/e2e.py)
set(E2E_ARGS --binaria ${CMAKE_CURRENT_BINARY_DIR} --prefiks ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
execute_process(COMMAND ${Python3_EXECUTABLE} ${E2E} --lista OUTPUT_VARIABLE E2E_CASES
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(GLOB E2E_MODULES ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${E2E_MODULES})

add_test(NAME e2e.prefiks_wine COMMAND ${Python3_EXECUTABLE} ${E2E} ${E2E_ARGS} --przygotuj)
set_tests_properties(e2e.prefiks_wine PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
foreach(case IN LISTS E2E_CASES)
    add_test(NAME e2e.${case} COMMAND ${Python3_EXECUTABLE} ${E2E} ${E2E_ARGS} ${case})
    set_tests_properties(e2e.${case} PROPERTIES FIXTURES_REQUIRED wine RUN_SERIAL TRUE TIMEOUT 1200
                                                SKIP_RETURN_CODE 77 ENVIRONMENT QUORVEL_WERSJA=${PROJECT_VERSION})
endforeach()
