// libFuzzer target: arbitrary bytes become the terminal program's command
// line, each argument ended by a zero byte (the last one may end with the
// input). parsuj_argumenty must give help, the version, a usage error that
// says what is wrong and names an argument that was given, or a press; the
// press is then run as quorvel-cli runs it, through the test platform
// operations in the private folder, and checked against the model.
//
// The output file stays inside the private folder: only the last component
// of the name given is taken, and one that could not be a file of its own
// there becomes tabela.txt.
#include "argumenty.h"
#include "model.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Leaves room for ".<pid>-<try>.tmp" within a file name's 255 bytes.
const std::size_t NAJDLUZSZA_NAZWA = 200;

// Whether p points into argument argv[k] (its ending zero included), k >= 1.
int argument_z(const char* p, int argc, char* const* argv)
{
    const std::uintptr_t u = reinterpret_cast<std::uintptr_t>(p);
    for (int k = 1; k < argc; ++k) {
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(argv[k]);
        if (u >= a && u <= a + std::strlen(argv[k]))
            return k;
    }
    return 0;
}

void sprawdz_blad(const std::string& blad, const char* szCo, int argc, char* const* argv)
{
    if (blad.empty())
        niezgodnosc("a usage error that says nothing");
    if (szCo == nullptr)
        niezgodnosc("a usage error about no argument");
    const int k = argument_z(szCo, argc, argv);
    if (k != 0) {
        // The argument itself, or an unknown speed given within it: --speed=value, -svalue.
        if (szCo == argv[k])
            return;
        const std::string przed(argv[k], static_cast<std::size_t>(szCo - argv[k]));
        if ((przed != "--speed=" && przed != "-s") || blad != "nieznana szybko\u015b\u0107 (fast, normal albo slow)")
            niezgodnosc("a usage error about part of an argument: " + std::string(argv[k]));
        return;
    }
    niezgodnosc("a usage error about an argument not given: " + std::string(szCo));
}

std::string nazwa_w_folderze(const char* szWyjscie)
{
    const char* szUkosnik = std::strrchr(szWyjscie, '/');
    const std::string nazwa = szUkosnik ? szUkosnik + 1 : szWyjscie;
    if (nazwa.empty() || nazwa == "." || nazwa == ".." || nazwa.size() > NAJDLUZSZA_NAZWA)
        return "tabela.txt";
    return nazwa;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    // Each argument in a block of its own of exactly its size, so that a read
    // past its end is reported by AddressSanitizer.
    std::vector<std::unique_ptr<char[]>> teksty;
    const char* p = reinterpret_cast<const char*>(dane);
    const char* koniec = p + rozmiar;
    while (p < koniec) {
        const char* zero = static_cast<const char*>(std::memchr(p, 0, static_cast<std::size_t>(koniec - p)));
        const std::size_t dlugosc = static_cast<std::size_t>((zero ? zero : koniec) - p);
        teksty.emplace_back(new char[dlugosc + 1]);
        std::memcpy(teksty.back().get(), p, dlugosc);
        teksty.back()[dlugosc] = '\0';
        p = zero ? zero + 1 : koniec;
    }
    char program[] = "quorvel-cli";
    std::vector<char*> argv{program};
    for (auto& t : teksty)
        argv.push_back(t.get());
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);

    Argumenty a;
    std::string blad;
    const char* szCo = nullptr;
    switch (parsuj_argumenty(argc, argv.data(), &a, &blad, &szCo)) {
    case BLAD_UZYCIA:
        sprawdz_blad(blad, szCo, argc, argv.data());
        return 0;
    case POMOC:
    case WERSJA:
        return 0;
    case URUCHOM:
        break;
    default:
        niezgodnosc("parsuj_argumenty gave no known result");
    }

    if (a.iWybor < -1 || a.iWybor > 2)
        niezgodnosc("list item " + std::to_string(a.iWybor));
    const Argumenty domyslne;
    if ((a.szPoziomy != domyslne.szPoziomy && argument_z(a.szPoziomy, argc, argv.data()) == 0) ||
        (a.szMnoznik != domyslne.szMnoznik && argument_z(a.szMnoznik, argc, argv.data()) == 0) ||
        (a.szWyjscie != domyslne.szWyjscie && argument_z(a.szWyjscie, argc, argv.data()) == 0))
        niezgodnosc("a value that is not part of any argument");
    if (a.szWyjscie[0] == '\0')
        niezgodnosc("a press with no output name");

    Nacisniecie n;
    n.iWybor = a.iWybor;
    n.poziomy = a.szPoziomy;
    n.mnoznik = a.szMnoznik;
    n.bNaWyjscie = std::strcmp(a.szWyjscie, "-") == 0;
    if (!n.bNaWyjscie)
        n.nazwa = nazwa_w_folderze(a.szWyjscie);
    sprawdz_nacisniecie(n);
    return 0;
}
