// The codec's internals, shared by the whole-value decoder and encoder
// (AmfCodec.cpp) and the piecewise reader (AmfReader.cpp). Not for use
// outside src/amf: what it checks and why is told in AmfCodec.cpp.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfArena.h"
#include "amf/AmfWire.h"
#include "amf/Strap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <tuple>
#include <vector>

namespace core::Detail {

inline constexpr int kU29Limit = 1 << 28; // lengths, counts and string indexes stay below
// Real costs, in bytes: a heap block carries about this much of the
// allocator's own; a string longer than this lives in a block of its own.
inline constexpr std::int64_t kBlockOverhead = 16;
inline constexpr std::size_t kInlineString = 15; // a std::string's own room
inline constexpr std::size_t kShortString = 14;  // a core::Amf's
inline constexpr std::int64_t kNodeWeight = sizeof(Amf);
// A keyed member beyond its value's node: a key of its own, as in a copy.
inline constexpr std::int64_t kEntryWeight = sizeof(AmfKey);
// A key's text in a copy, which owns it (a decode stores each text once,
// but a reference copies the keys with the array).
inline std::int64_t keyWeight(std::size_t size) {
    return size > AmfKey::kInline ? static_cast<std::int64_t>(size) + 5 + kBlockOverhead : 0;
}
// An array's own object, its keyed block, its dense part. The object is
// counted at the 64 bytes it had when the budget was set, so that the limits
// stay where they were.
inline constexpr std::int64_t kArrayWeight = 64 + 3 * kBlockOverhead;
static_assert(sizeof(Amf::Val::Array) <= 64);
inline constexpr std::int64_t kDateWeight = kNodeWeight;

inline std::int64_t textWeight(std::size_t size) {
    return size > kInlineString ? static_cast<std::int64_t>(size) + 1 + kBlockOverhead : 0;
}

// Beyond the value's node; a short string is held in it.
inline std::int64_t stringWeight(std::size_t size) {
    if (size <= kShortString) return 0;
    return static_cast<std::int64_t>(sizeof(std::string)) + kBlockOverhead + textWeight(size);
}

inline std::int64_t bytesWeight(std::size_t size) {
    return static_cast<std::int64_t>(sizeof(std::vector<char>) + size) + 2 * kBlockOverhead;
}
// What references may build in all: a fixed allowance plus a multiple of the
// input; what inline content builds stays well below it.
inline constexpr std::int64_t kBudgetBase = std::int64_t{16} << 20;
inline constexpr std::int64_t kBudgetPerByte = 64;

// A keyed member read and not yet in its array's block.
struct __attribute__((visibility("hidden"))) AmfPending {
    AmfPending(AmfKey&& key, std::size_t index)
        : key(std::move(key)), index(static_cast<std::uint32_t>(index)) {}
    AmfKey key;
    Amf value;
    std::uint32_t index; // the key's place in the string table
};

struct __attribute__((visibility("hidden"))) AmfCodec {
    using Env = Amf::DecodeEnv;
    using Array = Amf::Val::Array;

    // ---- encoding ----

    // Appends a piece of at most 16 bytes that `put` writes at the address it
    // is given and returns the size of: straight into the buffer while its
    // chunk has the room. Bytes stored one by one into a buffer of our own
    // and copied on at once would be loaded before their stores are done,
    // which stalls the copy for as long as the stores take.
    template <class Put> [[gnu::always_inline]] static void putSmall(Strap& out, Put const& put) {
        if (char* at = out.room(16)) {
            out.wrote(put(at));
            return;
        }
        char head[16];
        out.append(head, put(head));
    }

    // -1 for the empty string and for one just entered, else its index.
    static int strIndex(Amf::EncodeEnv& env, std::string_view value) {
        if (value.empty()) return -1;
        if (static_cast<std::size_t>(env.count_) * 2 >= env.slots_.size()) env.grow();
        auto const size = static_cast<std::uint32_t>(value.size());
        std::uint32_t const hash = hashOf(value.data(), value.size());
        std::size_t const mask = env.slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Amf::EncodeEnv::Slot& slot = env.slots_[at];
            if (!slot.data) {
                slot = Amf::EncodeEnv::Slot{value.data(), size, hash, env.count_++};
                return -1;
            }
            if (slot.hash == hash && slot.size == size && sameBytes(slot.data, value.data(), size))
                return slot.index;
        }
    }

    // Gives the reference index the text has from now on, -1 when it has
    // none that a later reference could name.
    static int encodeStrBody(Strap& out, std::string_view value, Amf::EncodeEnv& env) {
        if (value.empty() || value.size() >= static_cast<std::size_t>(kU29Limit)) {
            out.append('\x01');
            return -1;
        }
        int index = strIndex(env, value);
        if (index >= 0 && index < kU29Limit) {
            putSmall(out, [index](char* at) { return putU29(index * 2, at); });
            return index;
        }
        int length = static_cast<int>(value.size());
        putSmall(out, [length](char* at) { return putU29(length * 2 + 1, at); });
        out.append(value.data(), length);
        // Just entered: the last index given.
        return index < 0 && env.count_ - 1 < kU29Limit ? env.count_ - 1 : -1;
    }

    // A member's key: by the reference the same key had at this place in the
    // last keyed array of this level, or through the string table.
    static void encodeKey(Strap& out, AmfKey const& key, Amf::EncodeEnv& env, unsigned level,
                          std::size_t place, unsigned known) {
        using KeyRef = Amf::EncodeEnv::KeyRef;
        if (place < known) {
            KeyRef const& last = env.keys_[level][place];
            if (last.index >= 0 &&
                (last.bits == key.bits_ ||
                 (last.size == key.size() && sameBytes(last.data, key.data(), last.size)))) {
                int const index = last.index;
                putSmall(out, [index](char* at) { return putU29(index * 2, at); });
                return;
            }
        }
        std::string_view const text = key.view();
        int const index = encodeStrBody(out, text, env);
        if (place < Amf::EncodeEnv::kKeysPerLevel)
            env.keys_[level][place] =
                KeyRef{key.bits_, text.data(), static_cast<std::uint32_t>(text.size()), index};
    }

    static void encodeValue(Amf const& value, Strap& out, Amf::EncodeEnv& env) {
        switch (value.type_) {
        case Amf::TypeNull:
        case Amf::TypeFalse:
        case Amf::TypeTrue:
            out.append(static_cast<char>(value.type_));
            return;
        case Amf::TypeInteger: {
            int const i = value.val_.i;
            putSmall(out, [i](char* at) {
                if (i >= -kU29Limit && i < kU29Limit) {
                    at[0] = Amf::TypeInteger;
                    return 1 + putU29(i, at + 1);
                }
                at[0] = Amf::TypeDouble;
                return 1 + putDouble(static_cast<double>(i), at + 1);
            });
            return;
        }
        case Amf::TypeDouble: {
            double const d = value.val_.d;
            putSmall(out, [d](char* at) {
                at[0] = Amf::TypeDouble;
                return 1 + putDouble(d, at + 1);
            });
            return;
        }
        case Amf::TypeString: {
            std::string_view const text = value.text();
            if (text.size() >= static_cast<std::size_t>(kU29Limit)) break;
            out.append(static_cast<char>(Amf::TypeString));
            encodeStrBody(out, text, env);
            return;
        }
        case Amf::TypeDate: {
            double const d = value.val_.d;
            putSmall(out, [d](char* at) {
                at[0] = Amf::TypeDate;
                at[1] = 0x01;
                return 2 + putDouble(d, at + 2);
            });
            return;
        }
        case Amf::TypeArray: {
            Array const& array = *value.val_.a;
            if (array.dense.size() >= static_cast<std::size_t>(kU29Limit)) break;
            int const count = static_cast<int>(array.dense.size());
            putSmall(out, [count](char* at) {
                at[0] = Amf::TypeArray;
                return 1 + putU29(count * 2 + 1, at + 1);
            });
            Amf::Keyed const& keyed = array.assoc;
            unsigned const level = env.level_;
            bool const remembers = level < Amf::EncodeEnv::kKeyLevels;
            unsigned const known = remembers ? env.keyCount_[level] : 0;
            std::size_t place = 0;
            ++env.level_;
            auto const write = [&](AmfKey const& key, Amf const& member) {
                if (key.empty() || key.size() >= static_cast<std::size_t>(kU29Limit)) return;
                if (remembers)
                    encodeKey(out, key, env, level, place++, known);
                else
                    encodeStrBody(out, key, env);
                encodeValue(member, out, env);
            };
            std::size_t const size = keyed.size_;
            if (Amf::KeyedSlot const* slots = keyed.index()) {
                for (std::size_t i = 0; i < size; ++i) {
                    // A built value's members lie apart on the heap, behind
                    // the index: ask for the next ones while this one is
                    // written.
                    if (i + 2 < size) __builtin_prefetch(slots[i + 2].value);
                    write(slots[i].key, *slots[i].value);
                }
            } else {
                AmfKey const* keys = keyed.keys();
                for (std::size_t i = 0; i < size; ++i) write(keys[i], keyed.block_[i]);
            }
            --env.level_;
            if (remembers && place > known)
                env.keyCount_[level] = static_cast<unsigned>(
                    std::min<std::size_t>(place, Amf::EncodeEnv::kKeysPerLevel));
            out.append('\x01');
            for (Amf const& element : array.dense) encodeValue(element, out, env);
            return;
        }
        case Amf::TypeByteArray: {
            std::vector<char> const& bytes = *value.val_.b;
            if (bytes.size() >= static_cast<std::size_t>(kU29Limit)) break;
            int const length = static_cast<int>(bytes.size());
            putSmall(out, [length](char* at) {
                at[0] = Amf::TypeByteArray;
                return 1 + putU29(length * 2 + 1, at + 1);
            });
            out.append(bytes.data(), length);
            return;
        }
        default:
            break;
        }
        out.append('\x00'); // undefined, the leftover kinds, and what cannot be carried
    }

    // ---- decoding ----

    using Pending = AmfPending;
    using Unordered = std::map<AmfKey, Amf, std::less<>>;

    // Per thread, kept between messages so a small one does not grow it anew.
    // A thread-local of a shared library costs a call at every access: a
    // decode looks it up once, when it starts. A decode after the thread's
    // own stack was destroyed (a destructor run at the thread's or the
    // program's end reading a settings file) gets a stack made for it, never
    // the freed one, which goes with the last decode table using it.
    struct LatePending {
        bool gone = false; // the thread's own stack was destroyed
        std::vector<Pending>* stack = nullptr;
        int users = 0;
    };
    // Trivial, so it stays readable to the thread's last destructor.
    static LatePending& latePending() {
        thread_local LatePending late;
        return late;
    }
    static std::vector<Pending>* takePendingStack() {
        struct Kept {
            std::vector<Pending> stack;
            ~Kept() { latePending().gone = true; }
        };
        thread_local Kept kept;
        LatePending& late = latePending();
        if (!late.gone) return &kept.stack;
        if (late.stack == nullptr) late.stack = new std::vector<Pending>;
        ++late.users;
        return late.stack;
    }

    // A decode table lets go of its stack.
    static void releasePendingStack(std::vector<Pending>* stack) {
        if (stack == nullptr) return;
        LatePending& late = latePending();
        if (stack != late.stack || --late.users > 0) return;
        delete late.stack;
        late.stack = nullptr;
    }

    // The decode's chain, made at its first payload.
    static AmfArena* arena(Env& env) {
        if (!env.arena_) env.arena_ = new AmfArena;
        return env.arena_;
    }

    // Gives a value without payload its kind, string length and payload as
    // two whole words: the move that follows (onto the member stack) loads
    // them as words, and a word load of bytes stored one by one must wait for
    // those stores to complete.
    static void put(Amf& value, std::uint64_t head, std::uint64_t payload) {
        static_assert(offsetof(Amf, type_) == 0 && offsetof(Amf, short_) == 1 &&
                          offsetof(Amf, text_) == 2 && offsetof(Amf, val_) == 8,
                      "a value is its head word and its payload word");
        auto* at = reinterpret_cast<char*>(&value);
        std::memcpy(at, &head, 8);
        std::memcpy(at + 8, &payload, 8);
    }

    // The target of a decode is usually fresh: undefined, without payload.
    static bool fresh(Amf const& value) { return value.type_ == Amf::TypeUndefined; }

    // Moves `from` into `to`, which has no payload; `from` is left undefined.
    static void relocate(Amf& to, Amf& from) {
        std::memcpy(reinterpret_cast<char*>(&to), reinterpret_cast<char const*>(&from), 16);
        put(from, Amf::TypeUndefined, 0);
    }

    // Gives a value that was just reached its new kind; a fresh target, the
    // usual case, skips the general kind change. A new array is carved from
    // the chain.
    static void become(Amf& value, Amf::Type type, Env& env) {
        if (!fresh(value)) {
            value.setType(type);
            return;
        }
        std::uint64_t payload = 0; // a string starts empty, inline
        switch (type) {
        case Amf::TypeArray:
            payload = reinterpret_cast<std::uintptr_t>(new (arena(env)) Array);
            break;
        case Amf::TypeByteArray:
            payload = reinterpret_cast<std::uintptr_t>(new std::vector<char>);
            break;
        default:
            break;
        }
        put(value, static_cast<std::uint64_t>(type), payload);
    }

    // The kinds the object table may refer to.
    static bool referable(Amf const& value) {
        return value.type_ == Amf::TypeArray || value.type_ == Amf::TypeDate ||
               value.type_ == Amf::TypeByteArray;
    }

    // The budget follows the size of the first input the table meets.
    static void start(Env& env, int length) {
        if (env.budget_ >= 0) return;
        env.budget_ = kBudgetBase + kBudgetPerByte * std::max(length, 0);
        env.pendingStack_ = takePendingStack();
        // Room for a small message's tables at once, rather than growing them
        // through every power of two.
        env.strs_.reserve(16);
        env.objs_.reserve(8);
    }

    static bool charge(Env& env, std::int64_t weight) {
        env.produced_ += weight;
        return env.produced_ <= env.budget_;
    }

    // A finished entry of the object table of the given kind, or null.
    static Env::Entry const* reference(Env& env, int index, Amf::Type type) {
        if (static_cast<std::size_t>(index) >= env.objs_.size()) return nullptr;
        Env::Entry const& entry = env.objs_[static_cast<std::size_t>(index)];
        if (!entry.done || entry.type != type) return nullptr;
        return &entry;
    }

    // Checks that a copy of an array entry fits the depth and the budget.
    static bool admitCopy(Env& env, Env::Entry const& entry) {
        int bottom = env.depth_ + entry.height;
        if (bottom > Env::kMaxDepth) return false;
        env.deepest_ = std::max(env.deepest_, bottom);
        return charge(env, entry.weight);
    }

    // A string body at `position` as a view of the input or of the string table.
    // `tableIndex`, when given, gets where a string that is not empty stands
    // in the string table.
    [[gnu::always_inline]] static int readStr(std::string_view& out, char const* data, int position,
                                              int length, Env& env,
                                              std::size_t* tableIndex = nullptr) {
        if (position < 0 || position >= length) return -1;
        int header;
        int used = getU29(header, data + position, length - position);
        if (used < 0) return -1;
        if (header & 1) {
            int size = header >> 1;
            if (size > length - position - used) return -1;
            out = std::string_view(data + position + used, static_cast<std::size_t>(size));
            if (size > 0) {
                if (tableIndex) *tableIndex = env.strs_.size();
                env.strs_.push_back(out);
            }
            return used + size;
        }
        auto const index = static_cast<std::size_t>(header >> 1);
        if (index >= env.strs_.size()) return -1;
        out = env.strs_[index];
        if (tableIndex) *tableIndex = index;
        return used;
    }

    // Opens an array or object entry; false when it would nest too deep.
    static bool open(Env& env, Amf& value, std::size_t& index, int& savedDeepest,
                     std::int64_t& producedAtOpen) {
        if (env.depth_ >= Env::kMaxDepth) return false;
        index = env.objs_.size();
        env.objs_.push_back(Env::Entry{value.type(), value.val_, 0, 0, false});
        savedDeepest = env.deepest_;
        producedAtOpen = env.produced_;
        env.deepest_ = ++env.depth_;
        return charge(env, kArrayWeight);
    }

    static void close(Env& env, std::size_t index, int savedDeepest, std::int64_t producedAtOpen) {
        --env.depth_;
        Env::Entry& entry = env.objs_[index];
        entry.done = true;
        entry.height = env.deepest_ - env.depth_;
        entry.weight = env.produced_ - producedAtOpen + kNodeWeight;
        env.deepest_ = std::max(savedDeepest, env.deepest_);
    }

    // The inline key of a text of at most AmfKey::kInline bytes, built from
    // whole-word loads, as AmfKey's own assign builds it byte by byte.
    static AmfKey inlineKey(std::string_view text) {
        std::size_t const size = text.size();
        char const* p = text.data();
        std::uint64_t word = 0;
        if (size >= 4) {
            word = load32(p) | (load32(p + size - 4) << (8 * (size - 4)));
        } else if (size > 0) {
            word = std::uint64_t{static_cast<unsigned char>(p[0])} |
                   (std::uint64_t{static_cast<unsigned char>(p[size / 2])} << (8 * (size / 2))) |
                   (std::uint64_t{static_cast<unsigned char>(p[size - 1])} << (8 * (size - 1)));
        }
        AmfKey key;
        key.bits_ = word << 8 | size << 1 | AmfKey::kInlineTag;
        return key;
    }
    // The key of a member read at `tableIndex` of the string table: inline
    // when short, else the text stored for that index, stored now when this
    // is the first member to name it.
    static AmfKey keyOf(Env& env, std::string_view key, std::size_t tableIndex) {
        if (key.size() <= AmfKey::kInline) return inlineKey(key);
        if (tableIndex >= env.keyTexts_.size()) env.keyTexts_.resize(env.strs_.size());
        char const*& text = env.keyTexts_[tableIndex];
        if (!text) {
            auto const size = static_cast<std::uint32_t>(key.size());
            char* at = arena(env)->keep(sizeof size + key.size() + 1);
            std::memcpy(at, &size, sizeof size);
            std::memcpy(at + sizeof size, key.data(), key.size());
            at[sizeof size + key.size()] = '\0';
            text = at;
        }
        return AmfKey::borrowing(text);
    }
    // A decode's keys are inline or borrowed from its chain: its key lists
    // take them as they are. A key owned elsewhere (of an array decoded
    // into) has its text stored in the chain too, since a list in the chain
    // is never destroyed.
    static AmfKey chainKey(Env& env, AmfKey const& key) {
        if (!key.owned()) return AmfKey::sharing(key);
        std::string_view const text = key.view();
        auto const size = static_cast<std::uint32_t>(text.size());
        char* at = arena(env)->keep(sizeof size + text.size() + 1);
        std::memcpy(at, &size, sizeof size);
        std::memcpy(at + sizeof size, text.data(), text.size());
        at[sizeof size + text.size()] = '\0';
        return AmfKey::borrowing(at);
    }

    // Moves the members read so far into an ordered map, for keys out of order.
    static std::unique_ptr<Unordered> toUnordered(std::vector<Pending>& stack, std::size_t base) {
        auto map = std::make_unique<Unordered>();
        for (std::size_t i = base; i < stack.size(); ++i)
            map->emplace_hint(map->end(), std::move(stack[i].key), std::move(stack[i].value));
        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
        return map;
    }

    static AmfKey& keyOfMember(Pending& member) { return member.key; }
    static Amf& valueOfMember(Pending& member) { return member.value; }
    static AmfKey const& keyOfMember(Unordered::value_type& member) { return member.first; }
    static Amf& valueOfMember(Unordered::value_type& member) { return member.second; }

    // Puts the members read, in key order, into one block as the array's
    // keyed part, their keys into a list of its own in the chain (which the
    // records after it may share as their shape's).
    template <class Range>
    static void settle(Array& array, Range& members, std::size_t count, Env& env) {
        Amf::Keyed built;
        if (count > 0) {
            AmfArena* chain = arena(env);
            auto* keys = reinterpret_cast<AmfKey*>(chain->keep(count * sizeof(AmfKey)));
            built.startBlock(count, chain, keys);
            std::size_t i = 0;
            for (auto& member : members) {
                new (keys + i++) AmfKey(chainKey(env, keyOfMember(member)));
                built.emplaceBuilt(std::move(valueOfMember(member)));
            }
        }
        array.assoc.swap(built);
    }

    // ---- the shape reader (AmfShapeReader.h) ----
    // A keyed array read against the keys of the record before it at its
    // depth: readKeyed's fast way through a table's records.

    static AmfShape* shapeHere(Env& env);
    static void keepShape(AmfShape& shape, Pending const* members, std::size_t count, Env& env);
    static int placeInShape(AmfShape const& shape, std::size_t place, std::size_t tableIndex);
    static bool readShaped(Amf::Keyed& built, AmfShape const& shape, std::size_t& place,
                           char const* data, int position, int& at, int length, Env& env,
                           std::string_view& key, std::size_t& tableIndex, int& result);

    // Key/value pairs up to the empty key; returns the bytes read or -1. What
    // was read stays in the array on failure too.
    //
    // The records of a table mostly name the keys of the record before at
    // the same depth, in the same order, by the same string-table references.
    // While a record's members name them so (its shape), they are read
    // straight into the record's block, their keys taken from the shape,
    // known to be in order, without comparing or looking up their texts.
    // Members after one that departs from the shape take the general way
    // (those that stand next in the shape still skip the comparison); a
    // record that brought keys of its own becomes the shape of the next ones.
    static int readKeyed(Array& array, char const* data, int position, int length, Env& env) {
        std::vector<Pending>& stack = *env.pendingStack_;
        std::size_t const base = stack.size();
        struct Trim {
            std::vector<Pending>& stack;
            std::size_t base;
            ~Trim() {
                stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
                // One huge message must not keep its stack for the thread's life.
                if (base == 0 && stack.capacity() > 65536) std::vector<Pending>().swap(stack);
            }
        } trim{stack, base};
        std::unique_ptr<Unordered> unordered;
        if (!array.assoc.empty()) {
            // Decoding into an array that has keys already: merge through the map.
            unordered = std::make_unique<Unordered>();
            for (Amf::Entry const& entry : array.assoc)
                unordered->emplace_hint(unordered->end(), entry.first,
                                        std::move(const_cast<Amf&>(entry.second)));
        }
        // While `shape` is kept, every key on the stack is below the key at
        // `place` in it, so any later key of the shape comes in order.
        AmfShape* shape = unordered ? nullptr : shapeHere(env);
        std::size_t place = 0;
        bool ownKeys = false; // a member that is not in the shape was read
        int at = position;
        int result = -1;
        std::string_view key;
        std::size_t tableIndex = 0;
        bool keyRead = false; // the key at `key` is read and not yet handled
        if (shape && shape->size > 0 && shape->list) {
            Amf::Keyed built;
            if (readShaped(built, *shape, place, data, position, at, length, env, key, tableIndex,
                           result)) {
                array.assoc.swap(built);
                return result;
            }
            // The record departs from its shape: the members read so far go
            // on the stack, the way the others take.
            std::size_t known = 0;
            AmfKey const* keys = built.keys();
            for (std::size_t i = 0; i < built.blockSize_; ++i) {
                while (shape->keys[known].key.bits_ != keys[i].bits_) ++known;
                relocate(
                    stack.emplace_back(AmfKey::sharing(keys[i]), shape->keys[known].index).value,
                    built.block_[i]);
            }
            keyRead = true;
        }
        for (;;) {
            int used;
            if (!keyRead) {
                used = readStr(key, data, at, length, env, &tableIndex);
                if (used < 0) break;
                at += used;
            }
            keyRead = false;
            if (key.empty()) {
                result = at - position;
                break;
            }
            if (shape) {
                int const known = placeInShape(*shape, place, tableIndex);
                if (known >= 0) {
                    AmfShape::Key const& shaped = shape->keys[static_cast<std::size_t>(known)];
                    if (!charge(env, kEntryWeight + keyWeight(shaped.size))) break;
                    place = static_cast<std::size_t>(known) + 1;
                    Amf value;
                    used = decodeValue(value, data, at, length, env);
                    relocate(stack.emplace_back(AmfKey::sharing(shaped.key), tableIndex).value,
                             value);
                    if (used < 0) break;
                    at += used;
                    continue;
                }
                ownKeys = true;
            }
            // Keys written by a well-behaved encoder arrive in order, so the
            // member usually goes on top of the stack after one comparison.
            bool again = false;
            if (!unordered && stack.size() > base) {
                int order = compareKeys(key, stack.back().key.view());
                if (order == 0) {
                    again = true;
                } else if (order < 0) {
                    unordered = toUnordered(stack, base);
                    shape = nullptr;
                }
            }
            Unordered::iterator found;
            if (unordered) {
                found = unordered->find(key);
                again = found != unordered->end();
            }
            if (again) {
                // A key met twice is decoded over its first value, unless the
                // object table may point at that one.
                Amf const& first = unordered ? found->second : stack.back().value;
                if (referable(first)) break;
            } else if (!charge(env, kEntryWeight + keyWeight(key.size()))) {
                break;
            } else if (shape) {
                // The shape's keys not above this one can no longer follow it.
                while (place < shape->size && compareKeys(shape->keys[place].key.view(), key) <= 0)
                    ++place;
            }
            Amf value;
            used = decodeValue(value, data, at, length, env);
            // Looked up again: the nested reads may have moved the stack.
            if (unordered && again)
                found->second = std::move(value);
            else if (unordered)
                unordered->emplace(keyOf(env, key, tableIndex), std::move(value));
            else if (again)
                stack.back().value = std::move(value);
            else
                relocate(stack.emplace_back(keyOf(env, key, tableIndex), tableIndex).value, value);
            if (used < 0) break;
            at += used;
        }
        if (unordered) {
            settle(array, *unordered, unordered->size(), env);
        } else {
            if (shape && ownKeys && result >= 0)
                keepShape(*shape, stack.data() + base, stack.size() - base, env);
            // A plain pointer range: clang 14 cannot instantiate
            // std::ranges::subrange over libstdc++ 12's iterators.
            struct Members {
                Pending* first;
                Pending* last;
                Pending* begin() const { return first; }
                Pending* end() const { return last; }
            } members{stack.data() + base, stack.data() + stack.size()};
            settle(array, members, stack.size() - base, env);
            // The shape's keys are this record's: later records share its list.
            if (shape && ownKeys && result >= 0) shape->list = array.assoc.keys();
        }
        return result;
    }

    // A value without payload becomes a string holding `text`: in the value
    // when short, else carved from the chain as its size and bytes. `text`
    // lies in the input [begin, end), or, read by reference, in an earlier
    // input decoded with the same table, whose end is not known here.
    static void makeString(Amf& value, std::string_view text, char const* begin, char const* end,
                           Env& env) {
        std::size_t const size = text.size();
        if (size > kShortString) {
            auto const length = static_cast<std::uint32_t>(size);
            AmfArena* chain = arena(env);
            char* at = chain->carvedFor(text.data(), length);
            if (at) {
                chain->share();
            } else {
                at = static_cast<char*>(chain->take(sizeof length + size));
                std::memcpy(at, &length, sizeof length);
                std::memcpy(at + sizeof length, text.data(), size);
                chain->rememberCarved(text.data(), at);
            }
            put(value, Amf::TypeString | std::uint64_t{Amf::kChainString} << 8,
                reinterpret_cast<std::uintptr_t>(at));
            return;
        }
        if (size == 0) {
            put(value, Amf::TypeString, 0);
            return;
        }
        // The word loads below may read up to 16 bytes from the text's start:
        // only inside this input, and not within 16 bytes of its end.
        auto const at = reinterpret_cast<std::uintptr_t>(text.data());
        bool const inInput = at >= reinterpret_cast<std::uintptr_t>(begin) &&
                             at < reinterpret_cast<std::uintptr_t>(end);
        if (!inInput || end - text.data() < 16) {
            value.type_ = Amf::TypeUndefined;
            value.makeString(text);
            return;
        }
        // The bytes read as two words straight from the input, those past
        // the string masked off: 6 in the head word after kind and length,
        // 8 in the payload word.
        auto mask = [](std::size_t bytes) {
            return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
        };
        static_assert(std::endian::native == std::endian::little, "words are read little-endian");
        std::uint64_t const first = load64(text.data()) & mask(size < 6 ? size : 6);
        std::uint64_t const second = size > 6 ? load64(text.data() + 6) & mask(size - 6) : 0;
        put(value, Amf::TypeString | std::uint64_t{size} << 8 | first << 16, second);
    }

    static void copyArray(Amf& value, Array const& from) {
        Amf copy;
        copy.val_.a = new Array(from);
        copy.type_ = Amf::TypeArray;
        value = std::move(copy);
    }

    static int decodeArray(Amf& value, char const* data, int position, int length, Env& env) {
        int at = position + 1;
        int header;
        int used = getU29(header, data + at, length - at);
        if (used < 0) return -1;
        at += used;
        if (!(header & 1)) {
            Env::Entry const* entry = reference(env, header >> 1, Amf::TypeArray);
            if (!entry || !admitCopy(env, *entry)) return -1;
            copyArray(value, *entry->value.a);
            return at - position;
        }
        std::int64_t count = header >> 1;
        if (count > length - at - env.pending_) return -1;
        std::size_t index;
        int savedDeepest;
        std::int64_t producedAtOpen;
        if (!open(env, value, index, savedDeepest, producedAtOpen)) return -1;
        Array& array = *value.val_.a;
        used = readKeyed(array, data, at, length, env);
        if (used < 0) return -1;
        at += used;
        if (count > 0) {
            // Again now that the keys are read: the bytes they took are gone.
            if (count > length - at - env.pending_) return -1;
            // On a 32-bit target the bytes can announce more values than the
            // address space holds: a bad length like any other.
            if (static_cast<std::uint64_t>(count) > array.dense.max_size()) return -1;
            try {
                array.dense.resize(static_cast<std::size_t>(count));
            } catch (std::bad_alloc const&) {
                return -1;
            }
            env.pending_ += count;
            for (Amf& element : array.dense) {
                --env.pending_;
                used = decodeValue(element, data, at, length, env);
                if (used < 0) return -1;
                at += used;
            }
        }
        close(env, index, savedDeepest, producedAtOpen);
        return at - position;
    }

    static int decodeObject(Amf& value, char const* data, int position, int length, Env& env) {
        int at = position + 1;
        int header;
        int used = getU29(header, data + at, length - at);
        if (used < 0) return -1;
        at += used;
        if (!(header & 1)) {
            Env::Entry const* entry = reference(env, header >> 1, Amf::TypeArray);
            if (!entry || !admitCopy(env, *entry)) return -1;
            Amf::Keyed keyed(entry->value.a->assoc);
            value.val_.a->assoc.swap(keyed);
            return at - position;
        }
        if (header == 0x0B) {
            std::string_view className;
            used = readStr(className, data, at, length, env);
            if (used < 0 || !className.empty()) return -1;
            at += used;
        } else if (header != 0x01) {
            return -1;
        }
        std::size_t index;
        int savedDeepest;
        std::int64_t producedAtOpen;
        if (!open(env, value, index, savedDeepest, producedAtOpen)) return -1;
        used = readKeyed(*value.val_.a, data, at, length, env);
        if (used < 0) return -1;
        at += used;
        close(env, index, savedDeepest, producedAtOpen);
        return at - position;
    }

    static int decodeValue(Amf& value, char const* data, int position, int length, Env& env) {
        if (position < 0 || position >= length) return -1;
        if (!charge(env, kNodeWeight)) return -1;
        auto marker = static_cast<unsigned char>(data[position]);
        char const* body = data + position + 1;
        int left = length - position - 1;
        int used;
        switch (marker) {
        case Amf::TypeUndefined:
        case Amf::TypeNull:
        case Amf::TypeFalse:
        case Amf::TypeTrue:
            become(value, static_cast<Amf::Type>(marker), env);
            return 1;
        case Amf::TypeInteger: {
            int bits;
            used = getU29(bits, body, left);
            int const number = used < 0 ? 0 : (bits & 0x10000000) ? bits - 0x20000000 : bits;
            if (fresh(value)) {
                put(value, Amf::TypeInteger, static_cast<std::uint32_t>(number));
            } else {
                become(value, Amf::TypeInteger, env);
                if (used >= 0) value.val_.i = number;
            }
            return used < 0 ? -1 : 1 + used;
        }
        case Amf::TypeDouble: {
            double number = 0.0;
            used = getDouble(number, body, left);
            if (fresh(value)) {
                std::uint64_t bits;
                std::memcpy(&bits, &number, sizeof bits);
                put(value, Amf::TypeDouble, bits);
            } else {
                become(value, Amf::TypeDouble, env);
                if (used >= 0) value.val_.d = number;
            }
            return used < 0 ? -1 : 9;
        }
        case Amf::TypeString: {
            become(value, Amf::TypeString, env);
            std::string_view text;
            used = readStr(text, data, position + 1, length, env);
            if (used < 0 || !charge(env, stringWeight(text.size()))) return -1;
            value.freePayload();
            makeString(value, text, data, data + length, env);
            return 1 + used;
        }
        case Amf::TypeDate: {
            become(value, Amf::TypeDate, env);
            int header;
            used = getU29(header, body, left);
            if (used < 0) return -1;
            if (header & 1) {
                if (getDouble(value.val_.d, body + used, left - used) < 0) return -1;
                env.objs_.push_back(Env::Entry{Amf::TypeDate, value.val_, kDateWeight, 0, true});
                return 1 + used + 8;
            }
            Env::Entry const* entry = reference(env, header >> 1, Amf::TypeDate);
            if (!entry) return -1;
            value.val_.d = entry->value.d;
            return 1 + used;
        }
        case Amf::TypeArray:
            become(value, Amf::TypeArray, env);
            return decodeArray(value, data, position, length, env);
        case Amf::TypeObject:
            become(value, Amf::TypeArray, env); // objects are held as arrays
            return decodeObject(value, data, position, length, env);
        case Amf::TypeByteArray: {
            become(value, Amf::TypeByteArray, env);
            int header;
            used = getU29(header, body, left);
            if (used < 0) return -1;
            std::vector<char>& bytes = *value.val_.b;
            if (header & 1) {
                int size = header >> 1;
                if (size > left - used) return -1;
                std::int64_t const weight = bytesWeight(static_cast<std::size_t>(size));
                if (!charge(env, weight)) return -1;
                bytes.assign(body + used, body + used + size);
                env.objs_.push_back(Env::Entry{Amf::TypeByteArray, value.val_, weight, 0, true});
                return 1 + used + size;
            }
            Env::Entry const* entry = reference(env, header >> 1, Amf::TypeByteArray);
            if (!entry || !charge(env, entry->weight)) return -1;
            bytes = *entry->value.b;
            return 1 + used;
        }
        default:
            // XML, vectors, dictionaries and unknown markers: the kind stays as
            // a trace of what stopped the decode.
            become(value, static_cast<Amf::Type>(marker), env);
            return -1;
        }
    }

    // ---- piecewise reading (AmfReader) ----
    // The reader walks the keyed levels itself and has the codec read the
    // rest; it charges, counts and tables exactly what decodeValue would, so
    // that a read it finishes is one the whole decode accepts too.

    static void startPiecewise(Env& env, int length) { start(env, length); }
    static std::size_t objectCount(Env const& env) { return env.objs_.size(); }

    // A keyed level the reader walks: its entry in the object table stays
    // unfinished, so a reference to it fails (the caller then decodes whole).
    static bool openLevel(Env& env, int& savedDeepest) {
        if (!charge(env, kNodeWeight)) return false;
        if (env.depth_ >= Env::kMaxDepth) return false;
        env.objs_.push_back(Env::Entry{Amf::TypeArray, Amf::Val{}, 0, 0, false});
        savedDeepest = env.deepest_;
        env.deepest_ = ++env.depth_;
        return charge(env, kArrayWeight);
    }
    // A dense list the reader walks, of `count` elements in the `left` bytes
    // after its header: as openLevel, once the count fits the bytes, as the
    // whole decode checks it.
    static bool openDenseLevel(Env& env, std::int64_t count, int left, int& savedDeepest) {
        if (count > left - env.pending_) return false;
        return openLevel(env, savedDeepest);
    }
    static void closeLevel(Env& env, int savedDeepest) {
        --env.depth_;
        env.deepest_ = std::max(savedDeepest, env.deepest_);
    }
    static bool chargeKey(Env& env, std::size_t size) {
        return charge(env, kEntryWeight + keyWeight(size));
    }
    static bool chargeNode(Env& env) { return charge(env, kNodeWeight); }
    static bool chargeString(Env& env, std::size_t size) { return charge(env, stringWeight(size)); }
    // The values read whole since `from` are gone: their chain goes with its
    // last payload, and their entries can no longer be referred to.
    // `finish`: all of them; their chain is carved anew, or goes with its
    // last payload if one is still held.
    static void releaseFrom(Env& env, std::size_t from, bool finish) {
        for (std::size_t i = from; i < env.objs_.size(); ++i) env.objs_[i].done = false;
        if (!finish) return;
        // The key texts go with the chain's room, carved anew or let go.
        env.keyTexts_.clear();
        if (env.arena_ && !env.arena_->rewind()) {
            env.arena_->finish();
            env.arena_ = nullptr;
        }
    }
};

} // namespace core::Detail

// The shape reader's definitions, which every user of the codec needs.
#include "amf/AmfShapeReader.h"
