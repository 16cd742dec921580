// Helpers shared by the native tests: a fresh folder per test, presses of the
// button, the file as a user finds it, and its comparison with the expected
// table (wzorzec.h).
#ifndef QUORVEL_TESTS_POMOCNICZE_H
#define QUORVEL_TESTS_POMOCNICZE_H

#include "operacje_testowe.h"
#include "wzorzec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// UTF-8 text with Polish letters as the program's Windows-1250 bytes.
std::string cp1250(const std::string& utf8);

// The exact bytes of a file in the current folder, or nothing when it is absent.
std::optional<std::string> zawartosc(const char* szNazwa);
void zapisz(const char* szNazwa, const std::string& tekst);

// Checks a written text byte for byte against the expected one; a difference
// is told by its line, both lines shown, rather than as two texts of megabytes.
void sprawdz_tekst(const std::string& zapisany, const std::string& oczekiwany);

// The window that receives the tests' commands. It is not the main window
// hwnd, so a message shown on hwnd instead of its receiver shows up.
HWND okno_komendy();

// The names of the files in the current folder that end in ".tmp".
std::vector<std::string> pliki_tymczasowe();

// Each test runs in a new empty folder of its own, with the operations reset.
// A test that puts a file of its own named like a temporary file there says so
// in tymczasoweTestu_; no other may be left behind.
class WFolderze : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses list item iWybor (-1: none), fills both fields, presses the
    // button; wynik_ is what the press returned.
    void nacisnij(int iWybor, const std::string& poziomy, const std::string& mnoznik);
    int wynik_ = -1;
    std::vector<std::string> teksty_komunikatow() const;

    std::vector<std::string> tymczasoweTestu_;

private:
    std::string folder_;
    std::string poprzedni_;
};

#endif
