#include "app/digest/EvpDigest.h"

#include <openssl/evp.h>

#include <new>
#include <utility>

namespace Morvik::Algorithm::Detail {

EvpDigest::EvpDigest() : context_(EVP_MD_CTX_new()) {
    if (context_ == nullptr) throw std::bad_alloc();
}

EvpDigest::EvpDigest(EvpDigest const& other) : EvpDigest() {
    usable_ = other.usable_ && EVP_MD_CTX_copy_ex(context_, other.context_) == 1;
}

EvpDigest& EvpDigest::operator=(EvpDigest other) noexcept {
    std::swap(context_, other.context_);
    std::swap(usable_, other.usable_);
    return *this;
}

EvpDigest::~EvpDigest() {
    EVP_MD_CTX_free(context_);
}

void EvpDigest::begin(EVP_MD const* kind) {
    usable_ = EVP_DigestInit_ex(context_, kind, nullptr) == 1;
}

void EvpDigest::feed(void const* bytes, std::size_t length) {
    if (usable_ && length > 0) usable_ = EVP_DigestUpdate(context_, bytes, length) == 1;
}

bool EvpDigest::finish(unsigned char* out, unsigned int length) {
    unsigned int written = 0;
    bool const done =
        usable_ && EVP_DigestFinal_ex(context_, out, &written) == 1 && written == length;
    usable_ = false;
    return done;
}

std::string hexDigits(unsigned char const* bytes, std::size_t length) {
    static char const digits[] = "0123456789abcdef";
    std::string hex(2 * length, '0');
    for (std::size_t i = 0; i < length; ++i) {
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return hex;
}

} // namespace Morvik::Algorithm::Detail
