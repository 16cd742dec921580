// A test driver that uses Quorvel's window as a person would, through its own
// controls, and prints what it sees. It runs under the same Wine (or Windows)
// session as quorvel.exe and takes its steps from the command line:
//
//   pid=N              (first, if at all) work the window of Windows process N,
//                      when more than one Quorvel is running; else the first found
//   okno               wait for the main window (done before the first step anyway)
//   pid                print the Windows process id of the main window's program
//   pidy               print the process ids of all visible Quorvel windows
//   opis               describe the window and its controls
//   wybierz N          pick list item N as a click does (the list tells its parent)
//   pole 1|2 HEX       put the bytes HEX into the level (1) or multiplier (2) field;
//                      @NAME instead of HEX takes the bytes of file NAME (a command
//                      line is too short for the longest texts)
//   nacisnij           press the button
//   komunikat [MS]     wait for the window's message box, print and dismiss it
//   szybko             as komunikat, without waiting for the box to paint and
//                      without telling its icon (for long runs of presses)
//   cisza MS           check that no message box comes within MS milliseconds
//   zamknij            close the main window
//   ekran              print the screen rectangles of the client area and the controls
//   ramka              print the screen rectangle of the whole main window
//   ramka_komunikatu   print the screen rectangle of the window's message box,
//                      which must be up (after pojawienie)
//   strona             print the code page of the driver's own ANSI calls
//                      (GetACP), which Wine takes from the process's locale
//   przerysuj          have the whole window repainted, as when it is uncovered
//   trzymaj NAZWA      hold file NAZWA open, sharing only reading, until a file
//                      NAZWA.zwolnij appears
//   trzymaj_przez NAZWA MS
//                      open file NAZWA as trzymaj does, print the tick count, and
//                      go on with the next steps at once; a thread of the driver
//                      closes the file after MS ms
//   zwolnienie         wait for that thread and print the tick count (GetTickCount)
//                      of the moment it closed the file
//   kiedy              print the tick count of the moment the last message box
//                      waited for (komunikat, szybko or cisza) was first seen
//   pojawienie MS      wait up to MS ms for the window's message box and print
//                      pojawil (or brak), leaving it up
//   rozmiar NAZWA      print the size of file NAZWA (rozmiar brak: no such file)
//   mysz               move the mouse into the client area (the cursor there is then
//                      the window's to set; the tests read it from the X server)
//   wzor_kursora MS    show the stock wait cursor over a window of the driver's
//                      in the screen's bottom right corner, mouse there, print
//                      kursor once it is up, and keep it so for MS ms
//   zaslon             cover the client area with a red window of the driver's,
//                      uncover it and mark the whole window to be repainted
//   narysowane MS      wait up to MS ms until the client area is drawn again (no
//                      red left, every label's pixels back) and print narysowane,
//                      with trwa when no message box was up by then; else
//                      nienarysowane
//
// Or, alone and instead of all the above (no window is looked for):
//
//   przerwij ZDARZENIE WZOR BLEDY PROGRAM [ARG...]
//                      start the console program PROGRAM with ARGs in a console
//                      of the driver's own, standard error into the new file
//                      BLEDY, wait until a file matching WZOR exists, send the
//                      program ZDARZENIE (c: Ctrl+C, break: Ctrl+Break,
//                      zamkniecie: the console's closing) and wait for its end;
//                      print przerwany WZOR's file and the program's exit code
//   konsola HEX        run the console program whose whole command line is the
//                      UTF-16LE text HEX (any code unit, a lone surrogate too)
//                      in a console of the driver's own, wait for its end, and
//                      print each line of the console's screen down to the
//                      cursor's, wiersz HEX (UTF-16LE, spaces at the end cut),
//                      then koniec and the program's exit code
//
// Texts are printed as hex so that any byte survives the trip.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HWND g_hOkno;
DWORD g_dwProces; // 0: any Quorvel window
DWORD g_dwKomunikatWidziany;

std::string hex(const std::string& bajty)
{
    static const char cyfry[] = "0123456789abcdef";
    std::string wynik;
    for (unsigned char b : bajty) {
        wynik += cyfry[b >> 4];
        wynik += cyfry[b & 15];
    }
    return wynik.empty() ? "-" : wynik;
}

std::string z_hex(const char* szHex)
{
    std::string wynik;
    if (szHex[0] == '@') {
        FILE* plik = std::fopen(szHex + 1, "rb");
        if (plik == nullptr)
            return wynik;
        char bufor[4096];
        for (std::size_t n; (n = std::fread(bufor, 1, sizeof bufor, plik)) > 0;)
            wynik.append(bufor, n);
        std::fclose(plik);
        return wynik;
    }
    if (std::strcmp(szHex, "-") == 0)
        return wynik;
    for (std::size_t k = 0; szHex[k] && szHex[k + 1]; k += 2) {
        char para[3] = {szHex[k], szHex[k + 1], 0};
        wynik += static_cast<char>(std::strtoul(para, nullptr, 16));
    }
    return wynik;
}

std::string tekst_okna(HWND h)
{
    const int dlugosc = static_cast<int>(SendMessageA(h, WM_GETTEXTLENGTH, 0, 0));
    std::string tekst(static_cast<std::size_t>(dlugosc) + 1, '\0');
    const LRESULT skopiowane = SendMessageA(h, WM_GETTEXT, tekst.size(), reinterpret_cast<LPARAM>(&tekst[0]));
    tekst.resize(static_cast<std::size_t>(skopiowane));
    return tekst;
}

std::string klasa(HWND h)
{
    char szKlasa[256] = {};
    GetClassNameA(h, szKlasa, sizeof szKlasa);
    return szKlasa;
}

[[noreturn]] void porazka(const char* szCo)
{
    std::printf("blad %s\n", szCo);
    std::fflush(stdout);
    std::exit(2);
}

// The child of the main window of class szKlasa whose top edge is at y in client coordinates.
HWND kontrolka(const char* szKlasa, int y)
{
    for (HWND h = FindWindowExA(g_hOkno, nullptr, szKlasa, nullptr); h != nullptr;
         h = FindWindowExA(g_hOkno, h, szKlasa, nullptr)) {
        RECT r;
        GetWindowRect(h, &r);
        MapWindowPoints(HWND_DESKTOP, g_hOkno, reinterpret_cast<POINT*>(&r), 2);
        if (r.top == y)
            return h;
    }
    porazka(szKlasa);
}

bool pod_wine()
{
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

DWORD proces_okna(HWND h)
{
    DWORD dwProces = 0;
    GetWindowThreadProcessId(h, &dwProces);
    return dwProces;
}

void czekaj_na_okno()
{
    for (int proba = 0; proba < 600; ++proba) {
        for (HWND h = FindWindowExA(nullptr, nullptr, "CodeBlocksWindowsApp", "Quorvel"); h != nullptr;
             h = FindWindowExA(nullptr, h, "CodeBlocksWindowsApp", "Quorvel"))
            if (IsWindowVisible(h) && (g_dwProces == 0 || proces_okna(h) == g_dwProces)) {
                g_hOkno = h;
                return;
            }
        Sleep(50);
    }
    porazka("okno");
}

void wypisz_procesy()
{
    std::printf("pidy");
    for (HWND h = FindWindowExA(nullptr, nullptr, "CodeBlocksWindowsApp", "Quorvel"); h != nullptr;
         h = FindWindowExA(nullptr, h, "CodeBlocksWindowsApp", "Quorvel"))
        if (IsWindowVisible(h))
            std::printf(" %lu", static_cast<unsigned long>(proces_okna(h)));
    std::printf("\n");
}

void opisz_kontrolke(HWND h)
{
    RECT r;
    GetWindowRect(h, &r);
    MapWindowPoints(HWND_DESKTOP, g_hOkno, reinterpret_cast<POINT*>(&r), 2);
    int wysokosc = r.bottom - r.top;
    if (klasa(h) == "ComboBox") {
        // The height given at creation reaches down to the bottom of the
        // dropped list. Windows gives that rectangle whole; Wine's leaves out
        // the selection field, so there the field's own height is added.
        RECT rRozwiniety;
        SendMessageA(h, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rRozwiniety));
        wysokosc = rRozwiniety.bottom - rRozwiniety.top;
        if (pod_wine())
            wysokosc += r.bottom - r.top;
    }
    std::printf("kontrolka %s %s styl=%08lx rozszerzony=%08lx id=%d %ld %ld %ld %d\n", klasa(h).c_str(),
                hex(tekst_okna(h)).c_str(), static_cast<unsigned long>(GetWindowLongA(h, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongA(h, GWL_EXSTYLE)), GetDlgCtrlID(h), r.left, r.top,
                r.right - r.left, wysokosc);
}

void opisz()
{
    RECT r;
    GetWindowRect(g_hOkno, &r);
    std::printf("okno %s %s styl=%08lx %ld %ld\n", klasa(g_hOkno).c_str(), hex(tekst_okna(g_hOkno)).c_str(),
                static_cast<unsigned long>(GetWindowLongA(g_hOkno, GWL_STYLE)), r.right - r.left, r.bottom - r.top);
    // Children in creation order: each new child goes below those created before it.
    for (HWND h = GetWindow(g_hOkno, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
        opisz_kontrolke(h);
    HWND hLista = kontrolka("COMBOBOX", 50);
    const int ile = static_cast<int>(SendMessageA(hLista, CB_GETCOUNT, 0, 0));
    std::printf("pozycje");
    for (int k = 0; k < ile; ++k) {
        // Wide, then back to the program's code page: Wine hands an ANSI
        // CB_GETLBTEXT across processes cut to its first character.
        wchar_t szPozycja[256] = {};
        SendMessageW(hLista, CB_GETLBTEXT, k, reinterpret_cast<LPARAM>(szPozycja));
        char szAnsi[512] = {};
        WideCharToMultiByte(CP_ACP, 0, szPozycja, -1, szAnsi, sizeof szAnsi, nullptr, nullptr);
        std::printf(" %s", hex(szAnsi).c_str());
    }
    std::printf("\nwybor %d\n", static_cast<int>(SendMessageA(hLista, CB_GETCURSEL, 0, 0)));
}

void wybierz(int iPozycja)
{
    HWND hLista = kontrolka("COMBOBOX", 50);
    SendMessageA(hLista, CB_SETCURSEL, iPozycja, 0);
    // What the list sends its parent when a click picks an item.
    SendMessageA(g_hOkno, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hLista), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(hLista));
}

void wpisz(int iPole, const std::string& tekst)
{
    HWND hPole = kontrolka("EDIT", iPole == 1 ? 120 : 200);
    SendMessageA(hPole, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(tekst.c_str()));
    if (tekst_okna(hPole) != tekst)
        porazka("pole");
}

// The message box owned by the main window, if one is up.
HWND okno_komunikatu()
{
    for (HWND h = FindWindowExA(nullptr, nullptr, "#32770", nullptr); h != nullptr;
         h = FindWindowExA(nullptr, h, "#32770", nullptr))
        if (GetWindow(h, GW_OWNER) == g_hOkno && IsWindowVisible(h))
            return h;
    return nullptr;
}

HWND czekaj_na_komunikat(int iMs)
{
    for (int czas = 0; czas <= iMs; czas += 20) {
        if (HWND h = okno_komunikatu()) {
            g_dwKomunikatWidziany = GetTickCount();
            return h;
        }
        Sleep(20);
    }
    return nullptr;
}

// Which stock icon the box shows, told from its pixels: the box's icon control
// is drawn on the screen, and each stock icon is drawn here on the same
// background; the closest one names it.
const char* ikona(HWND hKomunikat)
{
    HWND hIkona = nullptr;
    for (HWND h = GetWindow(hKomunikat, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
        if (klasa(h) == "Static" && (GetWindowLongA(h, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(h))
            hIkona = h;
    if (hIkona == nullptr)
        return "zadna";
    RECT r;
    GetWindowRect(hIkona, &r);
    const int w = GetSystemMetrics(SM_CXICON), hgt = GetSystemMetrics(SM_CYICON);
    HDC hEkran = GetDC(nullptr);
    HDC hPamiec = CreateCompatibleDC(hEkran);
    HBITMAP hObraz = CreateCompatibleBitmap(hEkran, w, hgt);
    SelectObject(hPamiec, hObraz);
    // The box is another process's window: on a busy machine it may not
    // have drawn its icon yet when it is found. It is asked to draw now, and
    // its pixels are read until two readings a moment apart agree.
    static COLORREF zrzut[64 * 64];
    static COLORREF poprzedni[64 * 64];
    RedrawWindow(hIkona, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    for (int proba = 0; proba < 50; ++proba) {
        BitBlt(hPamiec, 0, 0, w, hgt, hEkran, r.left, r.top, SRCCOPY);
        for (int y = 0; y < hgt && y < 64; ++y)
            for (int x = 0; x < w && x < 64; ++x)
                zrzut[y * 64 + x] = GetPixel(hPamiec, x, y);
        bool bPusty = true; // nothing drawn there yet but the background
        for (int k = 1; k < 64 * 64 && bPusty; ++k)
            bPusty = zrzut[k] == zrzut[0] || (k % 64) >= w || (k / 64) >= hgt;
        if (proba > 0 && !bPusty && std::memcmp(zrzut, poprzedni, sizeof zrzut) == 0)
            break;
        std::memcpy(poprzedni, zrzut, sizeof zrzut);
        Sleep(30);
    }
    const COLORREF tlo = zrzut[0];

    const struct {
        LPCSTR id;
        const char* nazwa;
    } ikony[] = {{IDI_INFORMATION, "informacja"}, {IDI_WARNING, "ostrzezenie"}, {IDI_ERROR, "blad"},
                 {IDI_QUESTION, "pytanie"}};
    const char* najblizsza = "nieznana";
    long long najmniej = -1;
    HBRUSH hTlo = CreateSolidBrush(tlo);
    for (const auto& k : ikony) {
        RECT caly = {0, 0, w, hgt};
        FillRect(hPamiec, &caly, hTlo);
        DrawIconEx(hPamiec, 0, 0, LoadIconA(nullptr, k.id), w, hgt, 0, nullptr, DI_NORMAL);
        long long roznica = 0;
        for (int y = 0; y < hgt && y < 64; ++y)
            for (int x = 0; x < w && x < 64; ++x) {
                const COLORREF a = GetPixel(hPamiec, x, y), b = zrzut[y * 64 + x];
                roznica += std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
                           std::abs(GetBValue(a) - GetBValue(b));
            }
        if (najmniej < 0 || roznica < najmniej) {
            najmniej = roznica;
            najblizsza = k.nazwa;
        }
    }
    DeleteObject(hTlo);
    DeleteDC(hPamiec);
    DeleteObject(hObraz);
    ReleaseDC(nullptr, hEkran);
    return najblizsza;
}

void odczytaj_komunikat(int iMs, bool bIkona)
{
    HWND hKomunikat = czekaj_na_komunikat(iMs);
    if (hKomunikat == nullptr) {
        std::printf("brak\n");
        return;
    }
    if (bIkona)
        Sleep(200); // let the box paint itself before its icon is looked at
    std::string tekst;
    int przyciski = 0;
    for (HWND h = GetWindow(hKomunikat, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(h) == 0xFFFF)
            tekst = tekst_okna(h);
        if (klasa(h) == "Button" && IsWindowVisible(h))
            ++przyciski;
    }
    std::printf("komunikat %s %s %s przyciski=%d\n", hex(tekst_okna(hKomunikat)).c_str(), hex(tekst).c_str(),
                bIkona ? ikona(hKomunikat) : "-", przyciski);
    std::fflush(stdout);
    PostMessageA(GetDlgItem(hKomunikat, IDOK), BM_CLICK, 0, 0);
    for (int czas = 0; IsWindow(hKomunikat) && czas < 10000; czas += 20)
        Sleep(20);
    if (IsWindow(hKomunikat))
        porazka("komunikat zostal");
}

void wypisz_prostokat(const char* szNazwa, HWND h)
{
    RECT r;
    GetWindowRect(h, &r);
    std::printf("%s %ld %ld %ld %ld\n", szNazwa, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void wypisz_ekran()
{
    POINT p = {0, 0};
    ClientToScreen(g_hOkno, &p);
    RECT r;
    GetClientRect(g_hOkno, &r);
    std::printf("klient %ld %ld %ld %ld\n", p.x, p.y, r.right, r.bottom);
    wypisz_prostokat("lista", kontrolka("COMBOBOX", 50));
    wypisz_prostokat("pole1", kontrolka("EDIT", 120));
    wypisz_prostokat("pole2", kontrolka("EDIT", 200));
    wypisz_prostokat("przycisk", kontrolka("BUTTON", 240));
}

void trzymaj(const char* szNazwa)
{
    HANDLE hPlik = CreateFileA(szNazwa, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                               nullptr);
    if (hPlik == INVALID_HANDLE_VALUE)
        porazka("trzymaj");
    std::printf("trzymam\n");
    std::fflush(stdout);
    const std::string sygnal = std::string(szNazwa) + ".zwolnij";
    while (GetFileAttributesA(sygnal.c_str()) == INVALID_FILE_ATTRIBUTES)
        Sleep(50);
    CloseHandle(hPlik);
    std::printf("zwolnione\n");
}

// The file trzymaj_przez holds, and the thread that lets it go.
struct Trzymanie {
    HANDLE hPlik;
    DWORD dwMs;
    DWORD dwZwolnione;
};
Trzymanie g_trzymanie;
HANDLE g_hWatekTrzymania;

DWORD WINAPI zwolnij_po_czasie(LPVOID pTrzymanie)
{
    Trzymanie* t = static_cast<Trzymanie*>(pTrzymanie);
    Sleep(t->dwMs);
    CloseHandle(t->hPlik);
    t->dwZwolnione = GetTickCount();
    return 0;
}

void trzymaj_przez(const char* szNazwa, DWORD dwMs)
{
    g_trzymanie.hPlik = CreateFileA(szNazwa, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (g_trzymanie.hPlik == INVALID_HANDLE_VALUE || g_hWatekTrzymania != nullptr)
        porazka("trzymaj_przez");
    g_trzymanie.dwMs = dwMs;
    g_hWatekTrzymania = CreateThread(nullptr, 0, zwolnij_po_czasie, &g_trzymanie, 0, nullptr);
    if (g_hWatekTrzymania == nullptr)
        porazka("trzymaj_przez");
    std::printf("trzymam %lu\n", static_cast<unsigned long>(GetTickCount()));
}

void zwolnienie()
{
    if (g_hWatekTrzymania == nullptr)
        porazka("zwolnienie");
    WaitForSingleObject(g_hWatekTrzymania, INFINITE);
    CloseHandle(g_hWatekTrzymania);
    g_hWatekTrzymania = nullptr;
    std::printf("zwolnione %lu\n", static_cast<unsigned long>(g_trzymanie.dwZwolnione));
}

// The mouse to the middle of the client area's top, where no control is, moved
// a pixel once there, so that the window sets the cursor.
void mysz()
{
    POINT p = {0, 0};
    ClientToScreen(g_hOkno, &p);
    RECT r;
    GetClientRect(g_hOkno, &r);
    SetCursorPos(p.x + r.right / 2, p.y + 10);
    Sleep(100);
    SetCursorPos(p.x + r.right / 2 + 1, p.y + 11);
    Sleep(400);
}

LRESULT CALLBACK procedura_zaslony(HWND h, UINT uKomunikat, WPARAM wParam, LPARAM lParam)
{
    if (uKomunikat == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        HBRUSH hCzerwony = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(hdc, &ps.rcPaint, hCzerwony);
        DeleteObject(hCzerwony);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcA(h, uKomunikat, wParam, lParam);
}

void pompuj(DWORD dwMs)
{
    const DWORD dwKoniec = GetTickCount() + dwMs;
    while (static_cast<LONG>(dwKoniec - GetTickCount()) > 0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

void wzor_kursora(DWORD dwMs)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_WAIT);
    wc.lpszClassName = "WzorKursora";
    RegisterClassA(&wc);
    const int x = GetSystemMetrics(SM_CXSCREEN) - 100, y = GetSystemMetrics(SM_CYSCREEN) - 100;
    HWND hWzor = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "WzorKursora", "", WS_POPUP | WS_VISIBLE, x, y, 100,
                                 100, nullptr, nullptr, wc.hInstance, nullptr);
    if (hWzor == nullptr)
        porazka("wzor_kursora");
    SetCursorPos(x + 50, y + 50);
    pompuj(100);
    SetCursorPos(x + 51, y + 51);
    // The caller looks at the cursor from this line on, however slowly Wine
    // came this far.
    std::printf("kursor\n");
    std::fflush(stdout);
    pompuj(dwMs);
    DestroyWindow(hWzor);
}

void zaslon()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = procedura_zaslony;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZaslonaKierowcy";
    RegisterClassA(&wc);
    POINT p = {0, 0};
    ClientToScreen(g_hOkno, &p);
    RECT r;
    GetClientRect(g_hOkno, &r);
    HWND hZaslona = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "ZaslonaKierowcy", "", WS_POPUP | WS_VISIBLE,
                                    p.x, p.y, r.right, r.bottom, nullptr, nullptr, wc.hInstance, nullptr);
    if (hZaslona == nullptr)
        porazka("zaslon");
    UpdateWindow(hZaslona);
    pompuj(300);
    DestroyWindow(hZaslona);
    pompuj(50);
    InvalidateRect(g_hOkno, nullptr, TRUE);
}

// The client area as the screen shows it now, a row at a time.
std::string piksele_klienta(int* pSzerokosc, int* pWysokosc)
{
    POINT p = {0, 0};
    ClientToScreen(g_hOkno, &p);
    RECT r;
    GetClientRect(g_hOkno, &r);
    *pSzerokosc = r.right;
    *pWysokosc = r.bottom;
    HDC hEkran = GetDC(nullptr);
    HDC hPamiec = CreateCompatibleDC(hEkran);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = r.right;
    bi.bmiHeader.biHeight = -r.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBity = nullptr;
    HBITMAP hObraz = CreateDIBSection(hEkran, &bi, DIB_RGB_COLORS, &pBity, nullptr, 0);
    SelectObject(hPamiec, hObraz);
    BitBlt(hPamiec, 0, 0, r.right, r.bottom, hEkran, p.x, p.y, SRCCOPY);
    GdiFlush();
    std::string bajty(static_cast<const char*>(pBity), static_cast<std::size_t>(r.right) * r.bottom * 4);
    DeleteDC(hPamiec);
    DeleteObject(hObraz);
    ReleaseDC(nullptr, hEkran);
    return bajty;
}

// Drawn: no red pixel of the cover anywhere, and dark text pixels in the
// band of each of the five labels.
bool narysowane()
{
    int w = 0, h = 0;
    const std::string px = piksele_klienta(&w, &h);
    const auto piksel = [&](int x, int y) {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(px.data()) + (static_cast<std::size_t>(y) * w + x) * 4;
        return RGB(b[2], b[1], b[0]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (piksel(x, y) == RGB(255, 0, 0))
                return false;
    const int etykiety[][2] = {{30, 20}, {60, 90}, {60, 160}, {40, 180}, {20, 300}};
    for (const auto& e : etykiety) {
        int ciemne = 0;
        for (int y = e[1]; y < e[1] + 14 && y < h; ++y)
            for (int x = e[0]; x < e[0] + 60 && x < w; ++x)
                if (GetRValue(piksel(x, y)) + GetGValue(piksel(x, y)) + GetBValue(piksel(x, y)) < 200)
                    ++ciemne;
        if (ciemne < 10)
            return false;
    }
    return true;
}

void czekaj_na_narysowanie(int iMs)
{
    for (int czas = 0; czas <= iMs; czas += 50) {
        const bool bKomunikat = okno_komunikatu() != nullptr;
        if (narysowane()) {
            std::printf("narysowane%s\n", bKomunikat ? "" : " trwa");
            return;
        }
        Sleep(50);
    }
    std::printf("nienarysowane\n");
}

// Ctrl+C goes through the console, to every process attached to it, as a
// key press would send it; the driver ignores it itself once the program
// has started (a child would inherit the ignoring). Windows's console host
// delivers every event as a thread it starts in the process at kernel32's
// CtrlRoutine; Wine's console sends Ctrl+C alone (GenerateConsoleCtrlEvent
// refuses Ctrl+Break there, and closing its window sends nothing), so
// Ctrl+Break and the closing are delivered here the console host's way.
void przerwij(int argc, char** argv)
{
    if (argc < 6)
        porazka("przerwij");
    const std::string zdarzenie = argv[2];
    const DWORD dwZdarzenie = zdarzenie == "c"            ? CTRL_C_EVENT
                              : zdarzenie == "break"      ? CTRL_BREAK_EVENT
                              : zdarzenie == "zamkniecie" ? CTRL_CLOSE_EVENT
                                                          : 0xFFFFFFFF;
    if (dwZdarzenie == 0xFFFFFFFF)
        porazka("przerwij zdarzenie");
    // Started from a pipe, the driver has no console that takes Ctrl+C.
    FreeConsole();
    if (!AllocConsole())
        porazka("przerwij konsola");
    std::string wiersz;
    for (int k = 5; k < argc; ++k)
        wiersz += std::string(k > 5 ? " \"" : "\"") + argv[k] + "\"";
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE hBledy = CreateFileA(argv[4], GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_NEW, 0, nullptr);
    if (hBledy == INVALID_HANDLE_VALUE)
        porazka("przerwij bledy");
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = hBledy;
    si.hStdError = hBledy;
    PROCESS_INFORMATION pi;
    if (!CreateProcessA(nullptr, &wiersz[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi))
        porazka("przerwij start");
    CloseHandle(hBledy);
    CloseHandle(pi.hThread);

    WIN32_FIND_DATAA plik;
    for (;;) {
        HANDLE hSzukanie = FindFirstFileA(argv[3], &plik);
        if (hSzukanie != INVALID_HANDLE_VALUE) {
            FindClose(hSzukanie);
            break;
        }
        if (WaitForSingleObject(pi.hProcess, 10) == WAIT_OBJECT_0)
            porazka("przerwij: the program ended before WZOR was there");
    }
    BOOL bWyslane = FALSE;
    if (dwZdarzenie == CTRL_C_EVENT) {
        SetConsoleCtrlHandler(nullptr, TRUE);
        bWyslane = GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
    } else {
        const auto pCtrlRoutine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "CtrlRoutine")));
        HANDLE hWatek = pCtrlRoutine == nullptr ? nullptr
                                                : CreateRemoteThread(pi.hProcess, nullptr, 0, pCtrlRoutine,
                                                                     reinterpret_cast<LPVOID>(
                                                                         static_cast<ULONG_PTR>(dwZdarzenie)),
                                                                     0, nullptr);
        bWyslane = hWatek != nullptr;
        if (hWatek != nullptr)
            CloseHandle(hWatek);
    }
    if (!bWyslane) {
        TerminateProcess(pi.hProcess, 1);
        porazka("przerwij wyslanie");
    }
    if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 1);
        porazka("przerwij: the program did not end");
    }
    DWORD dwKod = 0;
    GetExitCodeProcess(pi.hProcess, &dwKod);
    CloseHandle(pi.hProcess);
    std::printf("przerwany %s koniec %08lx\n", hex(plik.cFileName).c_str(), static_cast<unsigned long>(dwKod));
}

// The console shows what the program wrote as a person sees it: a control
// character the console acts on moves the cursor or breaks the line there,
// so the screen's lines tell what reached it as text.
void konsola(const char* szHex)
{
    const std::string bajty = z_hex(szHex);
    std::wstring wiersz(bajty.size() / 2, L'\0');
    std::memcpy(&wiersz[0], bajty.data(), wiersz.size() * 2);
    FreeConsole();
    if (!AllocConsole())
        porazka("konsola");
    HANDLE hEkran = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    // Lines wider than any the program writes, so that only a line break of
    // its own starts a new line on the screen.
    if (hEkran == INVALID_HANDLE_VALUE || !SetConsoleScreenBufferSize(hEkran, COORD{400, 100}))
        porazka("konsola ekran");
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!CreateProcessW(nullptr, &wiersz[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        porazka("konsola start");
    CloseHandle(pi.hThread);
    if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 1);
        porazka("konsola: the program did not end");
    }
    DWORD dwKod = 0;
    GetExitCodeProcess(pi.hProcess, &dwKod);
    CloseHandle(pi.hProcess);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(hEkran, &info))
        porazka("konsola ekran");
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        std::wstring linia(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD dwPrzeczytane = 0;
        if (!ReadConsoleOutputCharacterW(hEkran, &linia[0], static_cast<DWORD>(linia.size()), COORD{0, y},
                                         &dwPrzeczytane))
            porazka("konsola wiersz");
        linia.resize(dwPrzeczytane);
        while (!linia.empty() && linia.back() == L' ')
            linia.pop_back();
        std::printf("wiersz %s\n",
                    hex(std::string(reinterpret_cast<const char*>(linia.data()), linia.size() * 2)).c_str());
    }
    CloseHandle(hEkran);
    std::printf("koniec %08lx\n", static_cast<unsigned long>(dwKod));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "przerwij") == 0) {
        przerwij(argc, argv);
        return 0;
    }
    if (argc > 2 && std::strcmp(argv[1], "konsola") == 0) {
        konsola(argv[2]);
        return 0;
    }
    int k = 1;
    if (argc > 1 && std::strncmp(argv[1], "pid=", 4) == 0) {
        g_dwProces = std::strtoul(argv[1] + 4, nullptr, 10);
        ++k;
    }
    czekaj_na_okno();
    for (; k < argc; ++k) {
        const std::string krok = argv[k];
        if (krok == "okno") {
            czekaj_na_okno();
        } else if (krok == "pid") {
            std::printf("pid %lu\n", static_cast<unsigned long>(proces_okna(g_hOkno)));
        } else if (krok == "pidy") {
            wypisz_procesy();
        } else if (krok == "opis") {
            opisz();
        } else if (krok == "wybierz" && k + 1 < argc) {
            wybierz(std::atoi(argv[++k]));
        } else if (krok == "pole" && k + 2 < argc) {
            const int iPole = std::atoi(argv[k + 1]);
            wpisz(iPole, z_hex(argv[k + 2]));
            k += 2;
        } else if (krok == "nacisnij") {
            PostMessageA(kontrolka("BUTTON", 240), BM_CLICK, 0, 0);
        } else if (krok == "komunikat") {
            const int iMs = (k + 1 < argc && std::isdigit(static_cast<unsigned char>(argv[k + 1][0])))
                                ? std::atoi(argv[++k])
                                : 20000;
            odczytaj_komunikat(iMs, true);
        } else if (krok == "szybko") {
            odczytaj_komunikat(20000, false);
        } else if (krok == "cisza" && k + 1 < argc) {
            HWND h = czekaj_na_komunikat(std::atoi(argv[++k]));
            std::printf(h ? "komunikat nieoczekiwany\n" : "cisza\n");
        } else if (krok == "ekran") {
            wypisz_ekran();
        } else if (krok == "ramka") {
            wypisz_prostokat("ramka", g_hOkno);
        } else if (krok == "ramka_komunikatu") {
            HWND hKomunikat = okno_komunikatu();
            if (hKomunikat == nullptr)
                porazka("ramka_komunikatu");
            wypisz_prostokat("komunikat", hKomunikat);
        } else if (krok == "strona") {
            std::printf("strona %u\n", GetACP());
        } else if (krok == "przerysuj") {
            RedrawWindow(g_hOkno, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            Sleep(300);
        } else if (krok == "trzymaj" && k + 1 < argc) {
            trzymaj(argv[++k]);
        } else if (krok == "trzymaj_przez" && k + 2 < argc) {
            trzymaj_przez(argv[k + 1], std::strtoul(argv[k + 2], nullptr, 10));
            k += 2;
        } else if (krok == "zwolnienie") {
            zwolnienie();
        } else if (krok == "kiedy") {
            std::printf("widziany %lu\n", static_cast<unsigned long>(g_dwKomunikatWidziany));
        } else if (krok == "pojawienie" && k + 1 < argc) {
            std::printf(czekaj_na_komunikat(std::atoi(argv[++k])) ? "pojawil\n" : "brak\n");
        } else if (krok == "rozmiar" && k + 1 < argc) {
            WIN32_FILE_ATTRIBUTE_DATA d;
            if (GetFileAttributesExA(argv[++k], GetFileExInfoStandard, &d))
                std::printf("rozmiar %llu\n", (static_cast<unsigned long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow);
            else
                std::printf("rozmiar brak\n");
        } else if (krok == "mysz") {
            mysz();
        } else if (krok == "wzor_kursora" && k + 1 < argc) {
            wzor_kursora(std::strtoul(argv[++k], nullptr, 10));
        } else if (krok == "zaslon") {
            zaslon();
        } else if (krok == "narysowane" && k + 1 < argc) {
            czekaj_na_narysowanie(std::atoi(argv[++k]));
        } else if (krok == "zamknij") {
            PostMessageA(g_hOkno, WM_CLOSE, 0, 0);
        } else {
            porazka(krok.c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
