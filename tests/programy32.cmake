# How the tests start the 32-bit programs they build: the 32-bit unit tests
# and quorvel-cli (the native32 preset), the Pawn compiler and its runner
# (tests/pawn). Some kernels run no 32-bit program at all (booted with
# ia32_emulation=0, built without IA32 emulation, some sandboxes): there a
# 32-bit program, though it builds, fails to start with "Exec format error".
# There the tests start each one through qemu-user's qemu-i386, which runs it
# as it would run itself.
#
# QUORVEL_EMULATOR_32 (a cache variable, or the environment at configure
# time): AUTO, the default, takes the emulator only where the kernel cannot
# start a 32-bit program; ON takes it whatever the kernel can do, so that path
# can be tried on any machine.
#
# programy32(): sets PROGRAMY32_EMULATOR, the command put before each 32-bit
# program (a list; empty for none), and PROGRAMY32_POWOD, empty where a
# 32-bit program starts one way or the other, else why none can, which the
# cases then give as the reason they are skipped.
if(DEFINED ENV{QUORVEL_EMULATOR_32} AND NOT "$ENV{QUORVEL_EMULATOR_32}" STREQUAL "")
    set(QUORVEL_EMULATOR_32 "$ENV{QUORVEL_EMULATOR_32}" CACHE STRING "" FORCE)
endif()
set(QUORVEL_EMULATOR_32 AUTO CACHE STRING
    "How the tests start 32-bit programs: AUTO (through qemu-i386 only where the kernel cannot) or ON (always through qemu-i386)")
set_property(CACHE QUORVEL_EMULATOR_32 PROPERTY STRINGS AUTO ON)

function(programy32)
    set(emulator "")
    set(powod "")
    string(TOUPPER "${QUORVEL_EMULATOR_32}" wymuszony)
    if(NOT wymuszony MATCHES "^(AUTO|ON)$")
        message(FATAL_ERROR "QUORVEL_EMULATOR_32 is AUTO or ON, not ${QUORVEL_EMULATOR_32}")
    endif()

    # A program as small as can be, built as the tests' 32-bit programs are.
    set(folder ${CMAKE_BINARY_DIR}/programy32)
    file(WRITE ${folder}/proba.cpp "int main() { return 0; }\n")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -m32 proba.cpp -o proba WORKING_DIRECTORY ${folder}
                    RESULT_VARIABLE zbudowany OUTPUT_QUIET ERROR_VARIABLE blad)
    if(NOT zbudowany STREQUAL "0")
        string(STRIP "${blad}" blad)
        string(REPLACE ";" "," blad "${blad}")
        set(PROGRAMY32_EMULATOR "" PARENT_SCOPE)
        set(PROGRAMY32_POWOD "no 32-bit program builds here (g++-multilib, gcc-multilib): ${blad}" PARENT_SCOPE)
        message(STATUS "No 32-bit program builds here: the cases that start one are skipped")
        return()
    endif()

    if(wymuszony STREQUAL "AUTO")
        execute_process(COMMAND ${folder}/proba RESULT_VARIABLE startuje OUTPUT_QUIET ERROR_QUIET)
        if(startuje STREQUAL "0")
            set(PROGRAMY32_EMULATOR "" PARENT_SCOPE)
            set(PROGRAMY32_POWOD "" PARENT_SCOPE)
            message(STATUS "32-bit programs start here as they are")
            return()
        endif()
        set(dlaczego "the kernel runs no 32-bit program (${startuje})")
    else()
        set(dlaczego "QUORVEL_EMULATOR_32=ON")
    endif()

    find_program(QUORVEL_QEMU_I386 NAMES qemu-i386 qemu-i386-static
                 DOC "qemu-user's emulator, for 32-bit programs where the kernel runs none")
    if(QUORVEL_QEMU_I386)
        # -L /: the emulated program finds its loader and libraries where the
        # machine's own 32-bit libraries are.
        set(emulator ${QUORVEL_QEMU_I386} -L /)
        execute_process(COMMAND ${emulator} ${folder}/proba RESULT_VARIABLE startuje OUTPUT_QUIET ERROR_VARIABLE blad)
        if(startuje STREQUAL "0")
            set(PROGRAMY32_EMULATOR ${emulator} PARENT_SCOPE)
            set(PROGRAMY32_POWOD "" PARENT_SCOPE)
            message(STATUS "${dlaczego}: the tests start 32-bit programs through ${QUORVEL_QEMU_I386} -L /")
            return()
        endif()
        string(STRIP "${blad}" blad)
        string(REPLACE ";" "," blad "${blad}")
        if(blad)
            set(startuje "${startuje}: ${blad}")
        endif()
        set(powod "${dlaczego}, and ${QUORVEL_QEMU_I386} does not start one either (${startuje})")
    else()
        set(powod "${dlaczego}, and there is no qemu-i386 to start one (Debian's qemu-user)")
    endif()
    if(wymuszony STREQUAL "ON")
        message(FATAL_ERROR "${powod}")
    endif()
    set(PROGRAMY32_EMULATOR "" PARENT_SCOPE)
    set(PROGRAMY32_POWOD "${powod}" PARENT_SCOPE)
    message(STATUS "${powod}: the cases that start a 32-bit program are skipped")
endfunction()
