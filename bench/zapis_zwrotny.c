/* Preloaded into quorvel-cli by bench/pomiary.py (LD_PRELOAD), so that one run
 * can time other ways of writing the blocks back to the disk side by side
 * with the same program. With QUORVEL_ZAPIS_ZWROTNY set, the program's own
 * sync_file_range calls are dropped, and the variable says what is done in
 * their place:
 *   brak     nothing: the blocks wait in the page cache until the kernel's
 *            own writeback or the flush at the end;
 *   okno=N   what the program does, with a window of N blocks of the press
 *            (BLOK): before each write into a regular file,
 *            SYNC_FILE_RANGE_WAIT_BEFORE | WRITE | WAIT_AFTER on the bytes that
 *            this write pushes out of the window, and after it
 *            SYNC_FILE_RANGE_WRITE on what it wrote. okno=1 is one block of
 *            slack: each block waits for the one before it.
 * Without the variable every call goes through as it is.
 * Built by pomiary.py itself: cc -shared -fPIC -O2 -o X.so zapis_zwrotny.c -ldl */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* The press's block, ROZMIAR_BLOKU in table/rdzen/tabela.h. */
#define BLOK ((off_t)4 << 20)

typedef int (*SyncFileRange)(int, off_t, off_t, unsigned int);
typedef ssize_t (*Write)(int, const void*, size_t);

static SyncFileRange prawdziwa_synchronizacja(void)
{
    static SyncFileRange prawdziwa;
    if (prawdziwa == NULL)
        prawdziwa = (SyncFileRange)dlsym(RTLD_NEXT, "sync_file_range");
    return prawdziwa;
}

int sync_file_range(int fd, off_t poczatek, off_t dlugosc, unsigned int flagi)
{
    if (getenv("QUORVEL_ZAPIS_ZWROTNY") != NULL)
        return 0;
    return prawdziwa_synchronizacja()(fd, poczatek, dlugosc, flagi);
}

/* The window in blocks that QUORVEL_ZAPIS_ZWROTNY names, 0 for none. */
static long okno(void)
{
    const char* szSposob = getenv("QUORVEL_ZAPIS_ZWROTNY");
    if (szSposob == NULL || strncmp(szSposob, "okno=", 5) != 0)
        return 0;
    return strtol(szSposob + 5, NULL, 10);
}

ssize_t write(int fd, const void* pDane, size_t ile)
{
    static Write prawdziwy;
    if (prawdziwy == NULL)
        prawdziwy = (Write)dlsym(RTLD_NEXT, "write");
    const long iOkno = okno();
    struct stat st;
    if (iOkno <= 0 || ile == 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return prawdziwy(fd, pDane, ile);
    const off_t poczatek = lseek(fd, 0, SEEK_CUR);
    const off_t granica = poczatek + (off_t)ile - (off_t)iOkno * BLOK;
    if (poczatek >= 0 && granica > 0) {
        const off_t od = granica > (off_t)ile ? granica - (off_t)ile : 0;
        prawdziwa_synchronizacja()(fd, od, granica - od,
                                   SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    }
    const ssize_t n = prawdziwy(fd, pDane, ile);
    if (poczatek >= 0 && n > 0)
        prawdziwa_synchronizacja()(fd, poczatek, n, SYNC_FILE_RANGE_WRITE);
    return n;
}
