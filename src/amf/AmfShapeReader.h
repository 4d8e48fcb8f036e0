// The codec's shape reader: the records of a table mostly name the keys of
// the record before them at the same depth, in the same order, by the same
// string-table references, so a keyed array is read against that record's
// keys (its shape) without comparing or looking up their texts. Included at
// the end of AmfCodecImpl.h, whose AmfCodec declares these members. Only for
// src/amf.
#pragma once

#include "amf/AmfCodecImpl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <string_view>

namespace core::Detail {

// The shape a keyed array at the current depth is read against, or null
// where none is kept (too deep, or among the first arrays at its depth).
inline AmfShape* AmfCodec::shapeHere(Env& env) {
    auto const level = static_cast<unsigned>(env.depth_ - 1);
    return level < AmfArena::kShapeLevels ? arena(env)->shapeAt(level) : nullptr;
}

// Makes the keys of `members` the shape, in room kept in the chain: the
// shape's own while they fit, else twice as much anew.
inline void AmfCodec::keepShape(AmfShape& shape, Pending const* members, std::size_t count,
                                Env& env) {
    if (count > shape.capacity) {
        std::size_t const capacity = std::max<std::size_t>(count, 2 * shape.capacity);
        if (capacity > std::numeric_limits<std::uint32_t>::max()) {
            shape.size = 0;
            return;
        }
        auto* keys =
            reinterpret_cast<AmfShape::Key*>(arena(env)->keep(capacity * sizeof(AmfShape::Key)));
        for (std::size_t i = 0; i < capacity; ++i) new (keys + i) AmfShape::Key{};
        shape.keys = keys;
        shape.capacity = static_cast<std::uint32_t>(capacity);
    }
    // The keys of a decode are inline or borrowed from its chain, never
    // owned: the shape keeps their words as they are.
    for (std::size_t i = 0; i < count; ++i)
        shape.keys[i] = AmfShape::Key{AmfKey::sharing(members[i].key), members[i].index,
                                      static_cast<std::uint32_t>(members[i].key.size())};
    shape.size = static_cast<std::uint32_t>(count);
}

// Where the key at `tableIndex` stands in `shape` at or shortly after
// `place` (a record may lack a few of the keys of the one before), or -1.
inline int AmfCodec::placeInShape(AmfShape const& shape, std::size_t place,
                                  std::size_t tableIndex) {
    constexpr std::size_t kLookAhead = 8;
    std::size_t const last = std::min<std::size_t>(shape.size, place + kLookAhead);
    for (std::size_t i = place; i < last; ++i)
        if (shape.keys[i].index == tableIndex) return static_cast<int>(i);
    return -1;
}

// The members of a record read straight into `built`, a block of its
// shape's size, while each key stands next in the shape (a few of the
// shape's keys may be missing). True when the record ends so, its bytes
// or -1 in `result`; false at the first key that does not, left read in
// `key` and `tableIndex`, the members before it in the block. A record
// with all of the shape's keys shares the shape's key list; one that
// lacks some gets a list of its own in the chain.
inline bool AmfCodec::readShaped(Amf::Keyed& built, AmfShape const& shape, std::size_t& place,
                                 char const* data, int position, int& at, int length, Env& env,
                                 std::string_view& key, std::size_t& tableIndex, int& result) {
    AmfKey* own = nullptr; // the record's own key list, once it lacks a key
    for (;;) {
        // A key of the shape is a reference to a string-table place the
        // shape holds, which is in the table: its text is not needed.
        if (at < 0 || at >= length) return true;
        int header;
        int used = getU29(header, data + at, length - at);
        if (used < 0) return true;
        if (header == 1) { // the empty key
            at += used;
            result = at - position;
            return true;
        }
        int const known =
            header & 1 ? -1 : placeInShape(shape, place, static_cast<std::size_t>(header >> 1));
        if (known < 0) {
            used = readStr(key, data, at, length, env, &tableIndex);
            if (used < 0) return true;
            at += used;
            return false;
        }
        at += used;
        AmfShape::Key const& shaped = shape.keys[static_cast<std::size_t>(known)];
        if (!charge(env, kEntryWeight + keyWeight(shaped.size))) return true;
        place = static_cast<std::size_t>(known) + 1;
        // The block is taken at the first member, so that an array with
        // no keys at this depth takes none.
        if (!built.block_) built.startBlock(shape.size, arena(env), shape.list);
        std::size_t const member = built.blockSize_;
        if (!own && static_cast<std::size_t>(known) != member) {
            own = reinterpret_cast<AmfKey*>(arena(env)->keep(shape.size * sizeof(AmfKey)));
            for (std::size_t i = 0; i < member; ++i)
                new (own + i) AmfKey(AmfKey::sharing(shape.list[i]));
            built.setKeys(own);
        }
        if (own) new (own + member) AmfKey(AmfKey::sharing(shaped.key));
        used = decodeValue(built.emplaceBuilt(), data, at, length, env);
        if (used < 0) return true;
        at += used;
    }
}

} // namespace core::Detail
