#include "amf/AmfArena.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace core::Detail {
namespace {
// Beyond the chain's own room, chunks double up to the largest, so a 5 MB
// file takes a few dozen of them. The largest stays small next to a table:
// the unused tail of the newest chunk is held as long as the table is, and
// a chunk more per 256 KB costs nothing next to filling it.
constexpr std::size_t kFirstChunk = 2048;
constexpr std::size_t kLargestChunk = std::size_t{1} << 18;

// Chunks of the largest size that a chain let go of, for the next large
// decode: a login decodes one table after another, and memory handed back
// to the system and asked for again costs a page fault per 4 KB. At most
// kKeptChunks are kept (8 MB); the rest go back at once.
constexpr std::size_t kKeptChunks = 32;

struct KeptChunks {
    std::mutex lock;
    void* chunks[kKeptChunks] = {};
    std::size_t count = 0;
};

KeptChunks& kept() {
    // Never destroyed: chains may go while the process ends.
    static KeptChunks* const pool = new KeptChunks;
    return *pool;
}

void* takeLargest() {
    KeptChunks& pool = kept();
    std::lock_guard<std::mutex> hold(pool.lock);
    return pool.count > 0 ? pool.chunks[--pool.count] : nullptr;
}

// False when the pool is full and the caller frees the chunk.
bool keepLargest(void* chunk) {
    KeptChunks& pool = kept();
    std::lock_guard<std::mutex> hold(pool.lock);
    if (pool.count == kKeptChunks) return false;
    pool.chunks[pool.count++] = chunk;
    return true;
}
} // namespace

char* AmfArena::takeFresh(std::size_t need) {
    if (need > kLargestChunk / 4) {
        // A block this large (the keyed block of a whole table) gets a chunk
        // of its own: the current chunk's room stays for the small ones.
        auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + need));
        chunk->size = sizeof(Chunk) + need;
        Chunk*& after = chunks_ ? chunks_->next : chunks_;
        chunk->next = after;
        after = chunk;
        return reinterpret_cast<char*>(chunk + 1);
    }
    chunkSize_ = chunkSize_ == 0 ? kFirstChunk : std::min(chunkSize_ * 2, kLargestChunk);
    std::size_t const size = std::max(chunkSize_, need + sizeof(Chunk));
    void* reused = size == kLargestChunk ? takeLargest() : nullptr;
    auto* chunk = static_cast<Chunk*>(reused ? reused : ::operator new(size));
    chunk->next = chunks_;
    chunk->size = size;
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

bool AmfArena::rewind() noexcept {
    if (live_.load(std::memory_order_acquire) != kOpen - taken_) return false;
    Chunk* const newest = chunks_;
    Chunk* older = newest ? newest->next : nullptr;
    while (older) {
        Chunk* next = older->next;
        if (older->size != kLargestChunk || !keepLargest(older)) ::operator delete(older);
        older = next;
    }
    if (newest) {
        newest->next = nullptr;
        next_ = reinterpret_cast<char*>(newest + 1);
        end_ = reinterpret_cast<char*>(newest) + newest->size;
    } else {
        next_ = own_;
        end_ = own_ + kOwnRoom;
    }
    // The texts carved so far are gone with their values, and the keys
    // stored with them.
    for (Carved& slot : carved_) slot = {};
    for (AmfShape& shape : shapes_) shape = AmfShape();
    live_.store(kOpen, std::memory_order_relaxed);
    taken_ = 0;
    return true;
}

std::size_t AmfArena::keptBytes() {
    KeptChunks& pool = kept();
    std::lock_guard<std::mutex> hold(pool.lock);
    return pool.count * kLargestChunk;
}

AmfArena::~AmfArena() {
    while (chunks_) {
        Chunk* next = chunks_->next;
        if (chunks_->size != kLargestChunk || !keepLargest(chunks_)) ::operator delete(chunks_);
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
