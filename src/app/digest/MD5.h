// MD5: an incremental MD5 digest (RFC 1321). Its lower-case hex form keys every
// user text in the translation tables and is applied to login data; most
// callers go through Morvik::Algorithm::getMd5. Computed by OpenSSL's libcrypto.
// Each object belongs to one thread at a time.
#pragma once

#include "app/digest/EvpDigest.h"

class MD5 {
public:
    MD5();

    // May be called repeatedly; ignored once finalized.
    void update(unsigned char* input, unsigned int length);
    // Completes the digest.
    void finalize();

    // New arrays, freed by the caller with delete[]; null (with a message on
    // the standard error stream) before finalize.
    // The 16 digest bytes.
    unsigned char* raw_digest();
    // The 32 lower-case hex digits and a terminating zero.
    char* hex_digest();

private:
    Morvik::Algorithm::Detail::EvpDigest context_;
    bool finalized_ = false;
    unsigned char digest_[16] = {};
};
