#include "amf/Strap.h"

#include <limits>
#include <stdexcept>

namespace core {

Strap::Strap(Strap const& other) {
    append(other);
}

Strap& Strap::operator=(Strap const& other) {
    if (this != &other) {
        clear();
        append(other);
    }
    return *this;
}

Strap::~Strap() {
    clear();
}

void Strap::copyLong(char* to, char const* from, int length) {
    std::memcpy(to, from, static_cast<std::size_t>(length));
}

void Strap::appendSlow(char const* data, int length) {
    if (length < 0) return;
    if (length > std::numeric_limits<int>::max() - size_)
        throw std::length_error("core::Strap holds at most 2,147,483,647 bytes");
    if (!last_) first_ = last_ = new Chunk;
    int room = kChunkSize - last_->used;
    while (length > room) {
        std::memcpy(last_->data + last_->used, data, static_cast<std::size_t>(room));
        last_->used += room;
        size_ += room;
        data += room;
        length -= room;
        last_->next = new Chunk;
        last_ = last_->next;
        room = kChunkSize;
    }
    if (length > 0) std::memcpy(last_->data + last_->used, data, static_cast<std::size_t>(length));
    last_->used += length;
    size_ += length;
}

void Strap::append(Strap const& other) {
    if (&other == this) {
        Strap copy(other);
        append(copy);
        return;
    }
    for (Iterator it = other.begin(); it != other.end(); ++it) append(it.data(), it.size());
}

void Strap::clear() {
    while (first_) {
        Chunk* next = first_->next;
        delete first_;
        first_ = next;
    }
    last_ = nullptr;
    size_ = 0;
}

void Strap::output(char* destination) const {
    for (Iterator it = begin(); it != end(); ++it) {
        std::memcpy(destination, it.data(), static_cast<std::size_t>(it.size()));
        destination += it.size();
    }
}

} // namespace core
