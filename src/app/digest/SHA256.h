// SHA256: an incremental SHA-256 digest (FIPS 180-4), offered next to MD5;
// most callers go through sha256() or Morvik::Algorithm::getSHA256. Computed by
// OpenSSL's libcrypto. Each object belongs to one thread at a time.
#pragma once

#include "app/digest/EvpDigest.h"

#include <string>

class SHA256 {
public:
    static constexpr unsigned int DIGEST_SIZE = 32;

    // Ready for update, as after init.
    SHA256();

    // Starts a new digest.
    void init();
    // May be called repeatedly; whole 64-byte blocks go through transform.
    void update(unsigned char const* message, unsigned int length);
    // Writes the DIGEST_SIZE digest bytes; update after it needs a new init.
    // Throws std::runtime_error when the library cannot compute the digest.
    void final(unsigned char* digest);

protected:
    static constexpr unsigned int BLOCK_SIZE = 64;

    // Feeds count whole blocks.
    void transform(unsigned char const* blocks, unsigned int count);

private:
    Morvik::Algorithm::Detail::EvpDigest context_;
    unsigned int bufferLength_ = 0;
    unsigned char buffer_[BLOCK_SIZE] = {};
};

// The 64 lower-case hex digits of the SHA-256 of the text's bytes.
std::string sha256(std::string input);
