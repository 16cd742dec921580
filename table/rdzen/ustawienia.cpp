// The generation settings (tabela.h), apart from the press that writes them,
// so that what only reads them (the layout, for the own curve's highest
// level) links without the press and the save behind it.
#include "tabela.h"

int fast;
int liczba;
int liczba2;
