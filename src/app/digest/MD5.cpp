#include "app/digest/MD5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <utility>

MD5::MD5() : context_(EVP_MD_CTX_new()) {
    if (context_ == nullptr) throw std::bad_alloc();
    // Should the library refuse MD5, the digest never completes and the
    // getters return null.
    usable_ = EVP_DigestInit_ex(context_, EVP_md5(), nullptr) == 1;
}

MD5::MD5(MD5 const& other)
    : context_(EVP_MD_CTX_new()), usable_(other.usable_), finalized_(other.finalized_) {
    if (context_ == nullptr) throw std::bad_alloc();
    if (usable_ && !finalized_) usable_ = EVP_MD_CTX_copy_ex(context_, other.context_) == 1;
    std::memcpy(digest_, other.digest_, sizeof digest_);
}

MD5& MD5::operator=(MD5 const& other) {
    if (this != &other) {
        MD5 copy(other);
        std::swap(context_, copy.context_);
        std::swap(usable_, copy.usable_);
        std::swap(finalized_, copy.finalized_);
        std::swap(digest_, copy.digest_);
    }
    return *this;
}

MD5::~MD5() {
    EVP_MD_CTX_free(context_);
}

void MD5::update(unsigned char* input, unsigned int length) {
    if (!usable_ || finalized_ || length == 0) return;
    usable_ = EVP_DigestUpdate(context_, input, length) == 1;
}

void MD5::finalize() {
    if (!usable_ || finalized_) return;
    unsigned int length = 0;
    finalized_ = EVP_DigestFinal_ex(context_, digest_, &length) == 1 && length == sizeof digest_;
    usable_ = finalized_;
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
    auto* out = new char[33];
    for (std::size_t i = 0; i < sizeof digest_; ++i) {
        std::snprintf(out + i * 2, 3, "%02x", digest_[i]);
    }
    out[32] = '\0';
    return out;
}
