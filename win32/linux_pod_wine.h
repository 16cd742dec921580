// The Unix file behind an output's Windows name, when the Windows programs
// run under Wine on Linux.
#ifndef QUORVEL_WIN32_LINUX_POD_WINE_H
#define QUORVEL_WIN32_LINUX_POD_WINE_H

#include <windows.h>

#include <string>

// What the walk of the Unix name found (sprawdz_pod_wine).
enum {
    POD_WINE_NIEZNANE, // not Wine on Linux, or nothing the walk can tell: Windows decides as ever
    POD_WINE_DOZWOLONE, // the name may be saved to, as the native program would
    POD_WINE_ODMOWA,   // refused as the native program refuses it; the reason in *pdwBlad
    POD_WINE_NOWY_CEL  // a link that points nowhere: its target, by its Windows name, in *pCel
};

// The name (a full \\?\ path) walked a part at a time on its Unix name, as
// the native program walks it: every link followed by hand, the kernel's
// rules for sticky folders everyone may write in kept whatever the machine's
// settings, and a link whose target is missing followed to the name to make.
// *pKoniec is the Unix name the walk ends at, every link on the way followed
// (for POD_WINE_DOZWOLONE and POD_WINE_NOWY_CEL).
int sprawdz_pod_wine(const std::wstring& sciezka, std::string* pKoniec, std::wstring* pCel, DWORD* pdwBlad);

// Under Wine on Linux, the temporary file (its handle and full name) given
// the owner and the permission bits of the regular file the last walk ended
// at, as the native program gives them, before its first byte; 1 when done
// or nothing to keep, 0 when it failed.
int przejmij_pod_wine(HANDLE hPlik, const std::wstring& tymczasowy);

#endif
