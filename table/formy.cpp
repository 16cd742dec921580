// The output forms, each in a file of its own (forma_*.cpp); the first is the
// default. A new form is its file and its line here.
#include "tabela.h"

const Forma* const FORMY[] = {
    &FORMA_PAWN,
};
const int ILE_FORM = static_cast<int>(sizeof FORMY / sizeof FORMY[0]);
