/* Preloaded into quorvel-cli by bench/pomiary.py (LD_PRELOAD), so that one run
 * can time the ways of writing the blocks back to the disk side by side with
 * the same program. It takes the place of the program's sync_file_range and
 * does what QUORVEL_ZAPIS_ZWROTNY names:
 *   brak    nothing: the blocks wait in the page cache until the kernel's own
 *           writeback or the flush at the end;
 *   zacznij SYNC_FILE_RANGE_WRITE on the block just written: its writeback
 *           is started, nothing is waited for;
 *   czekaj  that, then SYNC_FILE_RANGE_WAIT_BEFORE | WRITE | WAIT_AFTER on the
 *           block before it: the press goes on only once that one is on the
 *           way to the disk and done.
 * The block just written is the call whose range ends where the file's offset
 * stands; any other call of the program's is dropped, so the program's own
 * choice does not count. Without the variable every call goes through as it is.
 * Built by pomiary.py itself: cc -shared -fPIC -O2 -o X.so zapis_zwrotny.c -ldl */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*SyncFileRange)(int, off_t, off_t, unsigned int);

static int g_fd = -1;
static off_t g_poczatek, g_dlugosc; /* the block before, in g_fd */

int sync_file_range(int fd, off_t poczatek, off_t dlugosc, unsigned int flagi)
{
    static SyncFileRange prawdziwa;
    if (prawdziwa == NULL)
        prawdziwa = (SyncFileRange)dlsym(RTLD_NEXT, "sync_file_range");
    const char* szSposob = getenv("QUORVEL_ZAPIS_ZWROTNY");
    if (szSposob == NULL)
        return prawdziwa(fd, poczatek, dlugosc, flagi);
    if (lseek(fd, 0, SEEK_CUR) != poczatek + dlugosc)
        return 0;
    int wynik = 0;
    if (strcmp(szSposob, "zacznij") == 0 || strcmp(szSposob, "czekaj") == 0)
        wynik = prawdziwa(fd, poczatek, dlugosc, SYNC_FILE_RANGE_WRITE);
    if (strcmp(szSposob, "czekaj") == 0 && fd == g_fd && g_poczatek + g_dlugosc == poczatek)
        wynik = prawdziwa(fd, g_poczatek, g_dlugosc,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    g_fd = fd;
    g_poczatek = poczatek;
    g_dlugosc = dlugosc;
    return wynik;
}
