// The block chain of one decode. The payloads a decode builds (arrays, their
// keyed blocks, long strings) are carved from it one after the other instead
// of taken from the heap one by one, and freeing them costs a count, not a
// walk of the allocator's lists: a decoded table goes as fast per byte at
// 100k records as at 1k.
//
// Every payload block, on the heap or in a chain, has a word in front naming
// its chain (null: the heap), so the code that frees a payload need not know
// where it came from. A chain goes when its decode is done and the last of its
// payloads is released: a subtree moved out of a decoded value keeps the chain
// alive, wherever it is moved (to another thread too); a copy goes to the heap.
// Only the decoding thread carves; any thread may release.
#pragma once

#include "amf/AmfKey.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace core::Detail {

// The keys of the last record a decode read at one depth, in order, with the
// string-table places they were named by: the record's shape, which the next
// record there most likely repeats (see AmfCodec::readKeyed). The keys are
// inline or borrow their texts from the chain, so they hold nothing, and
// their room is kept in the chain (AmfArena::keep), never freed on its own.
struct AmfShape {
    struct Key {
        AmfKey key;
        std::uint32_t index;
        std::uint32_t size;
    };
    Key* keys = nullptr;
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    // The same keys as the key list of the record that made the shape, in
    // the chain and never changed: the records read against the shape that
    // name all of its keys share it.
    AmfKey const* list = nullptr;
};

class AmfArena {
public:
    static constexpr std::size_t kHeader = 8;

    AmfArena() = default;
    AmfArena(AmfArena const&) = delete;
    AmfArena& operator=(AmfArena const&) = delete;

    // Room for one payload of `bytes`, 8-aligned, its header naming this chain.
    void* take(std::size_t bytes) {
        std::size_t const need = (bytes + kHeader + 7) & ~std::size_t{7};
        char* at;
        if (static_cast<std::size_t>(end_ - next_) >= need) {
            at = next_;
            next_ += need;
        } else {
            at = takeFresh(need);
        }
        ++taken_;
        *reinterpret_cast<AmfArena**>(at) = this;
        return at + kHeader;
    }
    // Room for `bytes` that live as long as the chain itself, 8-aligned,
    // without a header and not counted as a payload: the key texts a
    // decode stores once and every keyed block of the chain points at.
    char* keep(std::size_t bytes) {
        std::size_t const need = (bytes + 7) & ~std::size_t{7};
        if (static_cast<std::size_t>(end_ - next_) >= need) {
            char* at = next_;
            next_ += need;
            return at;
        }
        return takeFresh(need);
    }
    // A long string this decode already carved from the input bytes at
    // `source`, or null. A message names a repeated string once and refers
    // back to it (a table's every record may carry the same description), so
    // one carved copy serves every value of that text: it is immutable, and
    // each value holding it counts as one payload (share).
    char* carvedFor(char const* source, std::uint32_t size) const {
        Carved const& slot = carved_[slotOf(source)];
        if (slot.source != source) return nullptr;
        std::uint32_t stored;
        std::memcpy(&stored, slot.at, sizeof stored);
        return stored == size ? slot.at : nullptr;
    }
    void rememberCarved(char const* source, char* at) { carved_[slotOf(source)] = {source, at}; }
    // One more value holds a payload already carved.
    void share() { ++taken_; }
    // The decode is done carving: from now on the chain lives as long as the
    // payloads carved from it.
    void finish() noexcept;
    // Starts carving anew from the newest chunk when every payload carved so
    // far has been released (by the carving thread: none was handed on), so
    // a decode that frees what it built piece by piece reuses the room; the
    // older chunks go. False, changing nothing, while any payload is held.
    bool rewind() noexcept;
    // Bytes of chunks kept for the next decodes (at most 8 MB).
    static std::size_t keptBytes();
    // The shape of the records the decode read at one of its first depths;
    // null at a depth where it read fewer than two records before, so that a
    // message of a few records takes none.
    static constexpr unsigned kShapeLevels = 8;
    AmfShape* shapeAt(unsigned level) {
        if (seen_[level] < 2) {
            ++seen_[level];
            return nullptr;
        }
        return &shapes_[level];
    }

    // One payload carved from the chain is released.
    void drop() noexcept {
        if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

private:
    struct Chunk {
        Chunk* next;
        std::size_t size;
    };
    // While the decode carves, live_ stands this high above the payloads it
    // has released, so that releases during the decode never reach zero.
    static constexpr std::int64_t kOpen = std::int64_t{1} << 62;

    ~AmfArena();
    // `need` bytes from a new chunk.
    char* takeFresh(std::size_t need);

    // A message's few payloads fit the chain's own first room, so that a
    // small decode takes one block from the heap, as before the chain.
    static constexpr std::size_t kOwnRoom = 448;

    // The last long strings carved, by the address of their input bytes.
    struct Carved {
        char const* source;
        char* at;
    };
    static constexpr int kCarvedBits = 4;
    static std::size_t slotOf(char const* source) {
        return (reinterpret_cast<std::uintptr_t>(source) * 0x9E3779B97F4A7C15u) >>
               (64 - kCarvedBits);
    }

    std::atomic<std::int64_t> live_{kOpen};
    std::int64_t taken_ = 0; // payloads carved; only the decoding thread counts
    Chunk* chunks_ = nullptr;
    char* next_ = own_;
    char* end_ = own_ + kOwnRoom;
    std::size_t chunkSize_ = 0;
    std::uint8_t seen_[kShapeLevels] = {}; // records read at each depth, up to 2
    AmfShape shapes_[kShapeLevels];
    Carved carved_[1 << kCarvedBits] = {};
    alignas(8) char own_[kOwnRoom];
};

// A payload block of `bytes` with its header: in `arena`, or on the heap when
// there is none.
void* allocPayload(std::size_t bytes, AmfArena* arena);
// Releases a block of allocPayload (null is ignored).
void freePayload(void* at) noexcept;

} // namespace core::Detail
