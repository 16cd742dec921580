# Windows build: the program, 64-bit, console subsystem, linked statically so
# that it needs no MinGW DLL on a user's machine.
add_executable(quorvel main.cpp operacje_win32.cpp)
target_link_libraries(quorvel PRIVATE tabela)
target_link_options(quorvel PRIVATE -static -static-libgcc -static-libstdc++)

# The test driver that works the window as a user would (see tests/e2e).
add_executable(kierowca tests/e2e/kierowca.cpp)
target_link_options(kierowca PRIVATE -static -static-libgcc -static-libstdc++)

# The tests below run the program under Wine, so they belong to the cross build
# on Linux; a build on Windows itself makes just the two programs.
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()

# End-to-end tests: the real program under Xvfb and Wine, one case per test,
# one after another (they share the Wine prefix the first test makes).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(E2E ${CMAKE_CURRENT_SOURCE_DIR}/tests/e2e/e2e.py)
set(E2E_ARGS --binaria ${CMAKE_CURRENT_BINARY_DIR} --prefiks ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
execute_process(COMMAND ${Python3_EXECUTABLE} ${E2E} --lista OUTPUT_VARIABLE E2E_CASES
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${E2E})

add_test(NAME e2e.prefiks_wine COMMAND ${Python3_EXECUTABLE} ${E2E} ${E2E_ARGS} --przygotuj)
set_tests_properties(e2e.prefiks_wine PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
foreach(case IN LISTS E2E_CASES)
    add_test(NAME e2e.${case} COMMAND ${Python3_EXECUTABLE} ${E2E} ${E2E_ARGS} ${case})
    set_tests_properties(e2e.${case} PROPERTIES FIXTURES_REQUIRED wine RUN_SERIAL TRUE TIMEOUT 1200
                                                SKIP_RETURN_CODE 77)
endforeach()

# The program's imports must all be DLLs of Windows itself.
add_test(NAME imports.system_dlls_only
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=x86_64-w64-mingw32-objdump -DEXE=$<TARGET_FILE:quorvel>
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/importy.cmake)
