#include "amf/AmfArena.h"

#include <algorithm>
#include <new>

namespace core::Detail {
namespace {
// Beyond the chain's own room, chunks double up to the largest, so a 5 MB
// file takes a few dozen of them.
constexpr std::size_t kFirstChunk = 2048;
constexpr std::size_t kLargestChunk = std::size_t{1} << 20;
} // namespace

char* AmfArena::takeFresh(std::size_t need) {
    if (need > kLargestChunk / 4) {
        // A block this large (the keyed block of a whole table) gets a chunk
        // of its own: the current chunk's room stays for the small ones.
        auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + need));
        Chunk*& after = chunks_ ? chunks_->next : chunks_;
        chunk->next = after;
        after = chunk;
        return reinterpret_cast<char*>(chunk + 1);
    }
    chunkSize_ = chunkSize_ == 0 ? kFirstChunk : std::min(chunkSize_ * 2, kLargestChunk);
    std::size_t const size = std::max(chunkSize_, need + sizeof(Chunk));
    auto* chunk = static_cast<Chunk*>(::operator new(size));
    chunk->next = chunks_;
    chunks_ = chunk;
    char* at = reinterpret_cast<char*>(chunk + 1);
    next_ = at + need;
    end_ = reinterpret_cast<char*>(chunk) + size;
    return at;
}

void AmfArena::finish() noexcept {
    std::int64_t const change = taken_ - kOpen;
    if (live_.fetch_add(change, std::memory_order_acq_rel) + change == 0) delete this;
}

AmfArena::~AmfArena() {
    while (chunks_) {
        Chunk* next = chunks_->next;
        ::operator delete(chunks_);
        chunks_ = next;
    }
}

void* allocPayload(std::size_t bytes, AmfArena* arena) {
    if (arena) return arena->take(bytes);
    auto* block = static_cast<char*>(::operator new(bytes + AmfArena::kHeader));
    *reinterpret_cast<AmfArena**>(block) = nullptr;
    return block + AmfArena::kHeader;
}

void freePayload(void* at) noexcept {
    if (!at) return;
    char* block = static_cast<char*>(at) - AmfArena::kHeader;
    if (AmfArena* arena = *reinterpret_cast<AmfArena**>(block))
        arena->drop();
    else
        ::operator delete(block);
}

} // namespace core::Detail
