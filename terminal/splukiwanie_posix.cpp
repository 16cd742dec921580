// The flush of a written file over POSIX: fsync, which returns once the
// file's data and size are on the disk. It stands apart from the other file
// operations (pliki_posix.cpp) so that the save's benchmark can link those as
// they are and put beside them a flush of its own, one that can be skipped.
#include "tabela.h"
#include "uchwyt_posix.h"

#include <unistd.h>

int splucz_plik(HANDLE hPlik)
{
    return fsync(deskryptor(hPlik)) == 0;
}
