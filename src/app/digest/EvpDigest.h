// The OpenSSL digest context under MD5 and SHA256: owned, deep-copied with the
// digest running in it, and freed. A step the library refuses leaves the
// context unusable, and every later step is then skipped, so a digest is
// never reported from a half-fed context. One thread at a time.
#pragma once

#include <openssl/types.h>

#include <cstddef>
#include <string>

namespace Morvik::Algorithm::Detail {

class EvpDigest {
public:
    EvpDigest(); // throws std::bad_alloc
    EvpDigest(EvpDigest const& other);
    EvpDigest& operator=(EvpDigest other) noexcept;
    ~EvpDigest();

    void begin(EVP_MD const* kind);
    void feed(void const* bytes, std::size_t length);
    // Writes exactly `length` digest bytes; false when the library failed.
    bool finish(unsigned char* out, unsigned int length);
    bool usable() const { return usable_; }

private:
    EVP_MD_CTX* context_;
    bool usable_ = false;
};

// The bytes as lower-case hex digits, two per byte.
std::string hexDigits(unsigned char const* bytes, std::size_t length);

} // namespace Morvik::Algorithm::Detail
