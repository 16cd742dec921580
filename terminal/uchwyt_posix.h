// A POSIX file descriptor carried in the table code's HANDLE, shared by the
// file operations over POSIX and their flush, which lives in a file of its own.
#ifndef QUORVEL_TERMINAL_UCHWYT_POSIX_H
#define QUORVEL_TERMINAL_UCHWYT_POSIX_H

#include "tabela.h"

#include <cstdint>

// + 1 keeps descriptor 0 apart from NULL.
inline HANDLE uchwyt(int fd)
{
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd) + 1);
}

inline int deskryptor(HANDLE hPlik)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(hPlik) - 1);
}

#endif
