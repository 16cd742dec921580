# Sets the Pawn compiler's input line limit (sLINEMAX in sc.h) to DLUGOSC
# before it is built: the older compilers scripters still use took 511.
#   cmake -DPLIK=.../source/compiler/sc.h -DDLUGOSC=511 -P dlugosc_linii.cmake
file(READ ${PLIK} tekst)
string(REGEX REPLACE "#define sLINEMAX +[0-9]+" "#define sLINEMAX      ${DLUGOSC}" nowy "${tekst}")
if(nowy STREQUAL tekst)
    message(FATAL_ERROR "${PLIK}: no '#define sLINEMAX' to change")
endif()
file(WRITE ${PLIK} "${nowy}")
