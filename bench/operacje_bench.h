// The save's benchmark presses through the real table code over the real
// POSIX file operations (posix/operacje_posix.cpp). The list's item, the two
// fields' bytes and the message are its own; the fsync
// of a written file can be switched off to see what the flush costs.
#ifndef QUORVEL_BENCH_OPERACJE_BENCH_H
#define QUORVEL_BENCH_OPERACJE_BENCH_H

// The list's selection (0 "Fast Exp", 1 "Normal Exp", 2 "Slow Exp") and the
// two fields' texts of the next presses; the texts are copied.
void ustaw_nacisk(int iWybor, const char* szPoziomy, const char* szMnoznik);

// Whether the fsync of a written file happens (1, as in quorvel-cli) or returns at once.
void ustaw_splukiwanie(int bSplukuj);

// One press, writing szPlikTabeli. A press that ends with any message but
// the confirmation ends the process.
void nacisnij_przycisk();

#endif
