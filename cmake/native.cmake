# Native build: the terminal program over POSIX; with BUILD_TESTING, the table
# code under GoogleTest with the tests' platform operations, the real program's
# cases and the benchmarks, each when its package is there; or, with
# QUORVEL_FUZZ (clang), the libFuzzer targets instead; or, with QUORVEL_32BIT
# (and -m32), only the table code and its 32-bit checks.
option(QUORVEL_FUZZ "Build the libFuzzer targets (needs clang) instead of the unit tests" OFF)
option(QUORVEL_32BIT "Build only the table code, the tests' platform operations and the 32-bit checks" OFF)

target_sources(quorvel-cli PRIVATE terminal/terminal_posix.cpp posix/pliki_posix.cpp)
# A 64-bit off_t and large-file calls in a 32-bit build too: the largest table
# is above 4 GiB. Nothing changes in a 64-bit build.
target_compile_definitions(quorvel-cli PRIVATE _FILE_OFFSET_BITS=64)
if(NOT BUILD_TESTING)
    return()
endif()

add_library(operacje_testowe STATIC tests/operacje_testowe.cpp)
target_include_directories(operacje_testowe PUBLIC tests)
target_link_libraries(operacje_testowe PUBLIC tabela)

# The table text as the tests expect it, written the plain way, apart from the
# table code: for the unit tests, the 32-bit checks, the fuzz model and the
# benchmarks' straightforward way.
add_library(wzorzec STATIC tests/wzorzec.cpp)
target_include_directories(wzorzec PUBLIC tests)

if(QUORVEL_32BIT)
    # GoogleTest and the benchmark library have no 32-bit build here: the
    # table code's checks are a plain program, and the 32-bit quorvel-cli
    # writes the largest table (4.3 GB) to a file, checked by its SHA-256.
    add_executable(sprawdzenie_32bit tests/sprawdzenie_32bit.cpp)
    target_link_libraries(sprawdzenie_32bit PRIVATE operacje_testowe wzorzec)
    add_test(NAME tabela.32bit COMMAND sprawdzenie_32bit)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_test(NAME cli32.najwieksza_tabela
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/cli/cli.py --program $<TARGET_FILE:quorvel-cli>
                     --wersja ${PROJECT_VERSION} najwieksza_tabela)
    set_tests_properties(tabela.32bit cli32.najwieksza_tabela PROPERTIES TIMEOUT 300 RESOURCE_LOCK tabela_4gb)
    return()
endif()

if(QUORVEL_FUZZ)
    add_library(model_fuzz STATIC tests/fuzz/model.cpp)
    target_link_libraries(model_fuzz PUBLIC operacje_testowe wzorzec)
    target_include_directories(model_fuzz PUBLIC tests/fuzz)

    add_executable(fuzz_komenda tests/fuzz/fuzz_komenda.cpp)
    target_link_libraries(fuzz_komenda PRIVATE model_fuzz)
    add_executable(fuzz_argumenty tests/fuzz/fuzz_argumenty.cpp terminal/argumenty.cpp)
    target_include_directories(fuzz_argumenty PRIVATE terminal)
    target_link_libraries(fuzz_argumenty PRIVATE model_fuzz)
    foreach(cel fuzz_komenda fuzz_argumenty)
        target_link_options(${cel} PRIVATE -fsanitize=fuzzer)
        target_compile_options(${cel} PRIVATE -fsanitize=fuzzer)
    endforeach()

    # Bounded runs from the seeds in the repository; what they find goes to
    # the build folder, so the repository's corpora stay as committed.
    set(QUORVEL_FUZZ_SECONDS 60 CACHE STRING "How long the fuzzing test of the button runs")
    set(QUORVEL_FUZZ_ARGUMENTY_SECONDS 30 CACHE STRING "How long the fuzzing test of the command line runs")
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/korpus ${CMAKE_CURRENT_BINARY_DIR}/korpus_argumentow)
    add_test(NAME fuzz.komenda_generuj
             COMMAND fuzz_komenda -max_total_time=${QUORVEL_FUZZ_SECONDS} -max_len=60010 -timeout=30
                     -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/
                     ${CMAKE_CURRENT_BINARY_DIR}/korpus ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/korpus)
    add_test(NAME fuzz.parsuj_argumenty
             COMMAND fuzz_argumenty -max_total_time=${QUORVEL_FUZZ_ARGUMENTY_SECONDS} -max_len=4096 -timeout=30
                     -dict=${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/argumenty.dict
                     -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/
                     ${CMAKE_CURRENT_BINARY_DIR}/korpus_argumentow ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/korpus_argumentow)
    set_tests_properties(fuzz.komenda_generuj fuzz.parsuj_argumenty PROPERTIES TIMEOUT 600)
    return()
endif()

# Each test package is looked for, not required: a build without one only
# leaves out what needs it, and says so. libcrypto's SHA-256 runs at the
# disk's speed, so the unit tests hash the largest table as it is made.
find_package(GTest)
find_package(OpenSSL COMPONENTS Crypto)
if(GTest_FOUND AND OpenSSL_FOUND)
    include(GoogleTest)
    add_executable(testy_tabeli
        tests/pomocnicze.cpp
        tests/test_bloki.cpp
        tests/test_komenda.cpp
        tests/test_tabela.cpp
        tests/test_teksty.cpp)
    target_link_libraries(testy_tabeli PRIVATE operacje_testowe wzorzec GTest::gtest_main OpenSSL::Crypto)
    # Each test is named by its case alone; the parameters' raw bytes hold
    # pointers and would change the names from build to build.
    gtest_discover_tests(testy_tabeli DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
else()
    message(STATUS "GoogleTest or libcrypto not found: the unit tests are left out")
endif()

# Benchmarks, outside the tests: cmake --build --preset native --target bench
# bench_zapisu pamiec_szczytowa, then build/native/bench and the others (see the
# README's Performance section).
find_package(benchmark)
if(benchmark_FOUND)
    add_executable(bench bench/bench_tabeli.cpp)
    target_link_libraries(bench PRIVATE tabela wzorzec benchmark::benchmark)
    add_executable(pamiec_szczytowa bench/pamiec_szczytowa.cpp)
    target_link_libraries(pamiec_szczytowa PRIVATE tabela)
    # The save's end-to-end presses on real files: the real POSIX file operations,
    # with fsync wrapped so that the flush of a written file can be skipped.
    add_executable(bench_zapisu bench/bench_zapisu.cpp bench/operacje_zapisu.cpp posix/pliki_posix.cpp)
    target_link_options(bench_zapisu PRIVATE -Wl,--wrap=fsync)
    target_link_libraries(bench_zapisu PRIVATE tabela wzorzec benchmark::benchmark)
else()
    message(STATUS "Google Benchmark not found: the benchmarks are left out")
endif()
# The block size of the text on the largest table (bench/pomiary.py runs it);
# it needs nothing but the table code.
add_executable(bench_blokow bench/bench_blokow.cpp)
target_link_libraries(bench_blokow PRIVATE tabela)

# The real quorvel-cli from a terminal (tests/cli/cli.py), one test per case.
# Under AddressSanitizer the case that limits the address space is skipped.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_FOUND)
    message(STATUS "Python 3 not found: the cases of the real quorvel-cli are left out")
    return()
endif()
set(CLI ${CMAKE_CURRENT_SOURCE_DIR}/tests/cli/cli.py)
set(CLI_ARGS --program $<TARGET_FILE:quorvel-cli> --wersja ${PROJECT_VERSION})
if(CMAKE_CXX_FLAGS MATCHES "sanitize=[a-z,]*address")
    list(APPEND CLI_ARGS --sanityzacja)
endif()
execute_process(COMMAND ${Python3_EXECUTABLE} ${CLI} --program - --wersja - --lista OUTPUT_VARIABLE CLI_CASES
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CLI})
foreach(case IN LISTS CLI_CASES)
    add_test(NAME cli.${case} COMMAND ${Python3_EXECUTABLE} ${CLI} ${CLI_ARGS} ${case})
    set_tests_properties(cli.${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endforeach()
# 4.3 GB on the disk: one such test at a time (the 32-bit build has the other).
set_tests_properties(cli.najwieksza_tabela PROPERTIES RESOURCE_LOCK tabela_4gb)
