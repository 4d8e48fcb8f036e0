#include "app/digest/MD5.h"

#include <openssl/evp.h>

#include <cstring>
#include <iostream>

namespace {

// Fetched from the library's providers once per process: a digest begun with
// the bare EVP_md5() fetches its implementation anew every time, which costs
// more than digesting a short text. Kept for the process's lifetime; any
// thread may use it.
EVP_MD const* md5Kind() {
    static EVP_MD const* const kind = [] {
        EVP_MD const* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched != nullptr ? fetched : EVP_md5();
    }();
    return kind;
}

} // namespace

MD5::MD5() {
    // Should the library refuse MD5, the digest never completes and the
    // getters return null.
    context_.begin(md5Kind());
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
