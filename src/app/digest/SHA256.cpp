#include "app/digest/SHA256.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

SHA256::SHA256() : context_(EVP_MD_CTX_new()) {
    if (context_ == nullptr) throw std::bad_alloc();
    init();
}

SHA256::SHA256(SHA256 const& other)
    : context_(EVP_MD_CTX_new()), usable_(other.usable_), bufferLength_(other.bufferLength_) {
    if (context_ == nullptr) throw std::bad_alloc();
    if (usable_) usable_ = EVP_MD_CTX_copy_ex(context_, other.context_) == 1;
    std::memcpy(buffer_, other.buffer_, sizeof buffer_);
}

SHA256& SHA256::operator=(SHA256 const& other) {
    if (this != &other) {
        SHA256 copy(other);
        std::swap(context_, copy.context_);
        std::swap(usable_, copy.usable_);
        std::swap(bufferLength_, copy.bufferLength_);
        std::swap(buffer_, copy.buffer_);
    }
    return *this;
}

SHA256::~SHA256() {
    EVP_MD_CTX_free(context_);
}

void SHA256::init() {
    usable_ = EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) == 1;
    bufferLength_ = 0;
}

void SHA256::update(unsigned char const* message, unsigned int length) {
    if (length == 0) return;
    unsigned int const fill = std::min(length, BLOCK_SIZE - bufferLength_);
    std::memcpy(buffer_ + bufferLength_, message, fill);
    bufferLength_ += fill;
    message += fill;
    length -= fill;
    if (bufferLength_ < BLOCK_SIZE) return;

    transform(buffer_, 1);
    unsigned int const blocks = length / BLOCK_SIZE;
    transform(message, blocks);
    bufferLength_ = length % BLOCK_SIZE;
    std::memcpy(buffer_, message + blocks * BLOCK_SIZE, bufferLength_);
}

void SHA256::transform(unsigned char const* blocks, unsigned int count) {
    if (!usable_ || count == 0) return;
    usable_ = EVP_DigestUpdate(context_, blocks, std::size_t{count} * BLOCK_SIZE) == 1;
}

void SHA256::final(unsigned char* digest) {
    unsigned int length = 0;
    bool const done = usable_ && EVP_DigestUpdate(context_, buffer_, bufferLength_) == 1 &&
                      EVP_DigestFinal_ex(context_, digest, &length) == 1 && length == DIGEST_SIZE;
    usable_ = false;
    bufferLength_ = 0;
    if (!done) throw std::runtime_error("SHA256: digest not computed");
}

std::string sha256(std::string input) {
    unsigned char digest[SHA256::DIGEST_SIZE];
    SHA256 context;
    auto const* bytes = reinterpret_cast<unsigned char const*>(input.data());
    // In pieces that update's length type can count.
    for (std::size_t done = 0; done < input.size();) {
        auto const piece = static_cast<unsigned int>(
            std::min<std::size_t>(input.size() - done, std::numeric_limits<unsigned int>::max()));
        context.update(bytes + done, piece);
        done += piece;
    }
    context.final(digest);

    char hex[2 * SHA256::DIGEST_SIZE + 1];
    for (unsigned int i = 0; i < SHA256::DIGEST_SIZE; ++i) {
        std::snprintf(hex + i * 2, 3, "%02x", digest[i]);
    }
    return std::string(hex, 2 * SHA256::DIGEST_SIZE);
}
