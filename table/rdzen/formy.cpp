// The output forms, each in a file of its own (forma_*.cpp); the first is the
// default. A new form is its file and its line here.
#include "tabela.h"

extern const Forma FORMA_INCLUDE;
extern const Forma FORMA_CSV;
extern const Forma FORMA_JSON;

const Forma* const FORMY[] = {
    &FORMA_PAWN,
    &FORMA_INCLUDE,
    &FORMA_CSV,
    &FORMA_JSON,
};
const int ILE_FORM = static_cast<int>(sizeof FORMY / sizeof FORMY[0]);
