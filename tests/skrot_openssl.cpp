// SHA-256 through libcrypto, which runs at about the speed the table is made.
#include "skrot.h"

#include <openssl/evp.h>

#include <stdexcept>

// Owns the libcrypto context. If the constructor of Sha256 throws, stan_ is already built, so the
// context is still freed; EVP_MD_CTX_free accepts null.
struct Sha256::Stan {
    EVP_MD_CTX* kontekst = EVP_MD_CTX_new();
    ~Stan() { EVP_MD_CTX_free(kontekst); }
};

Sha256::Sha256() : stan_(new Stan)
{
    if (stan_->kontekst == nullptr || EVP_DigestInit_ex(stan_->kontekst, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("EVP_DigestInit_ex failed");
}

// Defined here because unique_ptr needs the complete Stan to delete it.
Sha256::~Sha256() = default;

void Sha256::dodaj(const char* pDane, std::size_t ile)
{
    if (EVP_DigestUpdate(stan_->kontekst, pDane, ile) != 1)
        throw std::runtime_error("EVP_DigestUpdate failed");
}

std::string Sha256::hex()
{
    unsigned char skrot[EVP_MAX_MD_SIZE];
    unsigned int iSkrot = 0;
    if (EVP_DigestFinal_ex(stan_->kontekst, skrot, &iSkrot) != 1)
        throw std::runtime_error("EVP_DigestFinal_ex failed");
    static const char cyfry[] = "0123456789abcdef";
    std::string tekst;
    // SHA-256 gives 32 bytes, so 64 characters; byte 0xB3 becomes "b3", high half first.
    for (unsigned int k = 0; k < iSkrot; ++k) {
        tekst += cyfry[skrot[k] >> 4];
        tekst += cyfry[skrot[k] & 15];
    }
    return tekst;
}
