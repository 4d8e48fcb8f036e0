#include "app/digest/MD5.h"

#include <openssl/evp.h>

#include <cstring>
#include <iostream>

MD5::MD5() {
    // Should the library refuse MD5, the digest never completes and the
    // getters return null.
    context_.begin(EVP_md5());
}

void MD5::update(unsigned char* input, unsigned int length) {
    if (!finalized_) context_.feed(input, length);
}

void MD5::finalize() {
    if (!finalized_ && context_.usable()) finalized_ = context_.finish(digest_, sizeof digest_);
}

unsigned char* MD5::raw_digest() {
    if (!finalized_) {
        std::cerr << "MD5::raw_digest:  Can't get digest if you haven't "
                  << "finalized the digest!" << std::endl;
        return nullptr;
    }
    auto* out = new unsigned char[sizeof digest_];
    std::memcpy(out, digest_, sizeof digest_);
    return out;
}

char* MD5::hex_digest() {
    if (!finalized_) {
        std::cerr << "MD5::hex_digest:  Can't get digest if you haven't "
                  << "finalized the digest!";
        return nullptr;
    }
    std::string const hex = Morvik::Algorithm::Detail::hexDigits(digest_, sizeof digest_);
    auto* out = new char[hex.size() + 1];
    std::memcpy(out, hex.c_str(), hex.size() + 1);
    return out;
}
