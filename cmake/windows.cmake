# Windows build: the window program and the terminal program, 64-bit, console
# subsystem, linked statically so that they need no MinGW DLL on a user's
# machine, and stripped in a Release build.
enable_language(RC)

# The file and memory operations over Win32 (object libraries, so that the
# table code finds them whatever the link order): the window's names are in
# the ANSI code page, quorvel-cli's in UTF-8, taken from its wide command line.
add_library(operacje_win32 OBJECT win32/operacje_win32.cpp win32/linux_pod_wine.cpp)
target_link_libraries(operacje_win32 PUBLIC tabela)
add_library(operacje_win32_utf8 OBJECT win32/operacje_win32.cpp win32/linux_pod_wine.cpp)
target_compile_definitions(operacje_win32_utf8 PRIVATE QUORVEL_NAZWY_UTF8)
target_link_libraries(operacje_win32_utf8 PUBLIC tabela)

# What each of the two programs gets: the version in a VERSIONINFO resource,
# which Windows shows in the file's Properties, and the static, stripped link.
function(program_windows cel opis)
    set(NAZWA ${cel})
    set(OPIS ${opis})
    configure_file(${PROJECT_SOURCE_DIR}/win32/wersja.rc.in ${PROJECT_BINARY_DIR}/${cel}.rc @ONLY)
    target_sources(${cel} PRIVATE ${PROJECT_BINARY_DIR}/${cel}.rc)
    target_link_options(${cel} PRIVATE -static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
endfunction()

# The window program, with what only it uses of the table code (tabela_okna).
add_executable(quorvel okno/main.cpp okno/operacje_okna.cpp okno/dlugie_nacisniecie.cpp okno/strona_kodowa.cpp)
target_link_libraries(quorvel PRIVATE operacje_win32 tabela_okna)
program_windows(quorvel "Quorvel: tabela punktów doświadczenia dla Pawn")

target_sources(quorvel-cli PRIVATE terminal/terminal_win32.cpp)
target_include_directories(quorvel-cli PRIVATE win32)
target_link_libraries(quorvel-cli PRIVATE operacje_win32_utf8)
program_windows(quorvel-cli "Quorvel z wiersza poleceń: tabela punktów doświadczenia dla Pawn")
