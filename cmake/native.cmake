# The terminal program over POSIX.
target_sources(quorvel-cli PRIVATE terminal/terminal_posix.cpp posix/operacje_posix.cpp)
target_include_directories(quorvel-cli PRIVATE posix)
# A 64-bit off_t and large-file calls in a 32-bit build too: the largest table
# is above 4 GiB. Nothing changes in a 64-bit build.
target_compile_definitions(quorvel-cli PRIVATE _FILE_OFFSET_BITS=64)
