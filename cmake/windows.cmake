# Windows build: the Win32 side of the platform operations.
add_library(platforma_win32 STATIC operacje_win32.cpp)
target_link_libraries(platforma_win32 PUBLIC tabela)
