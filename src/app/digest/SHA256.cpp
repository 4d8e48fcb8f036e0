#include "app/digest/SHA256.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

SHA256::SHA256() {
    init();
}

void SHA256::init() {
    context_.begin(EVP_sha256());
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
    context_.feed(blocks, std::size_t{count} * BLOCK_SIZE);
}

void SHA256::final(unsigned char* digest) {
    context_.feed(buffer_, bufferLength_);
    bool const done = context_.finish(digest, DIGEST_SIZE);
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

    return Morvik::Algorithm::Detail::hexDigits(digest, SHA256::DIGEST_SIZE);
}
