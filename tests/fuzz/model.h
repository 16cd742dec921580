// What the fuzz targets share: a private folder for the files of their
// presses, a model of one press of the button written with wide integers and
// printf apart from the table code, and the run of a press through the test
// platform operations checked against that model.
#ifndef QUORVEL_TESTS_FUZZ_MODEL_H
#define QUORVEL_TESTS_FUZZ_MODEL_H

#include <string>

// A fault of the platform during the save. The first one means that the
// output cannot be opened: the new file cannot be created, or there is no
// standard output.
enum Awaria {
    BEZ_AWARII,
    AWARIA_OTWARCIA,
    AWARIA_ZAPISU,
    ZAPIS_KROTKI,
    AWARIA_ZAMKNIECIA,
    ODMOWA_ZASTAPIENIA,
    AWARIA_SPLUKANIA,
    ODMOWY_CHWILOWE, // iOdmow refusals, each for a moment, before a rename goes through
};

// The rename is tried this many times after its first refusal, then given up.
const int NAJWIECEJ_PONOWIEN_MODELU = 40;

struct Nacisniecie {
    int iWybor = -1;          // list item, -1 none
    std::string poziomy;      // the fields' texts
    std::string mnoznik;
    bool bNaWyjscie = false;  // the table goes to standard output
    std::string nazwa = "tabela.txt"; // otherwise to this file of the private folder
    // The table's name, as a front end with a name field gives it with the
    // fields (quorvel-cli --name); empty: the window's own press, with none.
    std::string nazwaTabeli;
    Awaria awaria = BEZ_AWARII;
    int iOdmow = 0;
};

// The private folder, made on first use and removed with everything in it when
// the process exits (or before it aborts on a mismatch).
const std::string& folder_prywatny();

// Reports a difference from the model, removes the private folder, aborts.
[[noreturn]] void niezgodnosc(const std::string& co);

// Empties the private folder, puts the previous table in the output file,
// presses the button once with a receiving window of its own (or, for a
// table with a name, presses from the fields' bytes as quorvel-cli does), and checks the
// message, its owner, the outcome it returns, every file operation in order, and
// every file left in the folder byte for byte.
void sprawdz_nacisniecie(const Nacisniecie& n);

#endif
