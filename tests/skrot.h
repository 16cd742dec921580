// SHA-256 of a stream of bytes, told as lowercase hex: libcrypto's where the
// build links it, the tests' own in a 32-bit build, which has no 32-bit
// libcrypto to link (tests/CMakeLists.txt picks the file).
#ifndef QUORVEL_TESTS_SKROT_H
#define QUORVEL_TESTS_SKROT_H

#include <cstddef>
#include <memory>
#include <string>

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void dodaj(const char* pDane, std::size_t ile);
    // The digest of everything added; the object is done with then.
    std::string hex();

private:
    struct Stan;
    std::unique_ptr<Stan> stan_;
};

#endif
