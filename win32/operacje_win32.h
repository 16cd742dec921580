// What the Win32 file operations tell quorvel-cli.exe beyond the table code's
// operations.
#ifndef QUORVEL_WIN32_OPERACJE_WIN32_H
#define QUORVEL_WIN32_OPERACJE_WIN32_H

#include "tabela.h"

// For a thread other than the press's own (the console's Ctrl+C handler),
// which ends the process right after: the press's temporary file, if one
// exists at this moment, goes (an open one once the process has closed it),
// and the press makes, closes, renames or removes no file after this call.
void porzuc_tymczasowy();

// The device a press is writing into now (otworz_urzadzenie's handle until
// it is closed); NULL while it writes into none.
HANDLE urzadzenie_zapisu();

#endif
