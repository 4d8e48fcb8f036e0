// The one dynamically typed value of the client: every command to the game
// server, every reply and pushed event, every data file, the local settings
// files and the file cache index are trees of core::Amf in memory.
//
// A value is two words: its kind (numbered as the AMF3 type markers) and an
// 8-byte payload. A string of up to 14 bytes (keys, names, short texts) is
// held in the value itself; longer strings, arrays and byte arrays live behind
// one owned pointer, so moving a value never copies more than its two words.
// A decode carves its arrays, their keyed blocks and its long strings from one
// block chain (AmfArena.h) that goes with the last of them: a part moved out
// of a decoded value keeps the chain alive, a copy is deep and on the heap.
// An array has a keyed part (keys in byte-wise order) and an independent dense
// part; an AMF3 object is read as an array with keys. A key is one word
// (AmfKey.h): a decode stores each key text once in its chain, so the records
// of a table share their keys' texts; a built or copied key names the text
// the process keeps of it, or owns its own.
//
// A decode or a copy puts the values of one array's keyed members in a single
// block, in key order, beside one list of their keys, which the records of a
// decoded table share while they name the same keys (see Amf::Keyed). A key
// inserted or unset later moves the part to an index of its own. Values never
// move, so a reference from operator[] stays valid while other keys are
// inserted, as long as its own key is not unset.
//
// Keyed access through operator[], in its const form too, turns the value into
// an array and inserts a missing key as undefined: code that must not change a
// message tests with isset first. The conversions to int, bool, double and
// std::string never fail; unsuitable kinds give 0, false, 0.0 or "".
//
// A value is used by one thread at a time; since even const access may change
// it, not even two readers may share one. The network worker decodes messages
// and hands the finished values over whole to the GL thread.
#pragma once

#include "amf/AmfKey.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class Strap;

namespace Detail {
class AmfArena;
struct AmfCodec;
struct AmfPending;
} // namespace Detail

class Amf {
public:
    // Numbers are the AMF3 markers. TypeObject never stays in a value (objects
    // are read as arrays); 7, 11 and 13 to 255 are left only by a failed decode
    // and behave like undefined.
    enum Type : std::int32_t {
        TypeUndefined = 0,
        TypeNull = 1,
        TypeFalse = 2,
        TypeTrue = 3,
        TypeInteger = 4,
        TypeDouble = 5,
        TypeString = 6,
        TypeXmlDoc = 7,
        TypeDate = 8,
        TypeArray = 9,
        TypeObject = 10,
        TypeXml = 11,
        TypeByteArray = 12,
    };

    // Map is what a keyed part can be built from; iteration gives Entry, a
    // member's key and value as references into the part.
    using Map = std::map<std::string, Amf>;
    using Vec = std::vector<Amf>;
    using Entry = std::pair<AmfKey const&, Amf const&>;
    class Keyed;
    class KeyedIterator;
    struct KeyedSlot;

    union Val {
        struct Array;

        std::int32_t i;       // integer
        double d;             // double; date: milliseconds since 1970-01-01 UTC
        std::string* s;       // string longer than 14 bytes, unless decoded (see val())
        Array* a;             // array
        std::vector<char>* b; // byte array
        std::uint64_t bits;
    };

    class EncodeEnv;
    class DecodeEnv;

    // Construction and kind.
    Amf() : type_(TypeUndefined) { val_.bits = 0; }
    Amf(Type type);
    Amf(bool value) : type_(value ? TypeTrue : TypeFalse) { val_.bits = 0; }
    Amf(int value) : type_(TypeInteger) {
        val_.bits = 0;
        val_.i = value;
    }
    Amf(double value) : type_(TypeDouble) { val_.d = value; }
    Amf(std::string const& value);
    Amf(char const* value);
    Amf(char const* data, unsigned long length);
    Amf(Map const& keyed);
    Amf(Vec const& dense);
    Amf(std::list<Amf> const& dense);
    Amf(std::vector<char> const& bytes);

    Amf(Amf const& other);
    Amf(Amf&& other) noexcept : type_(other.type_), short_(other.short_), val_(other.val_) {
        for (std::size_t i = 0; i < sizeof text_; ++i) text_[i] = other.text_[i];
        other.type_ = TypeUndefined;
        other.val_.bits = 0;
    }
    Amf& operator=(Amf const& other);
    Amf& operator=(Amf&& other) noexcept;
    ~Amf() {
        if (ownsPayload()) freePayload();
    }

    Type type() const { return static_cast<Type>(type_); }
    // A different kind drops the content and starts with an empty payload; the
    // same kind keeps it (an array stays intact).
    void setType(Type type) const;
    void type(Type type) const { setType(type); }

    void undef() { setType(TypeUndefined); }
    void null() { setType(TypeNull); }
    void array() { setType(TypeArray); }
    // Makes the value a byte array, keeping an existing one.
    std::vector<char>& byteArray();
    std::vector<char> const& byteArray() const;

    bool isUndef() const { return type_ == TypeUndefined; }
    bool isNull() const { return type_ == TypeNull; }
    bool isArray() const { return type_ == TypeArray; }

    // Assignment of plain values; a value of another kind loses its content.
    Amf& operator=(bool value);
    Amf& operator=(int value);
    Amf& operator=(double value);
    Amf& operator=(std::string const& value);
    Amf& operator=(char const* value);
    Amf& operator=(std::vector<char> const& bytes);
    // The value becomes an integer first (another kind counts as 0); wraps in 32 bits.
    Amf& operator+=(int delta);
    Amf& operator-=(int delta);

    // Conversions; they never change the value.
    operator int() const;
    operator bool() const;
    operator double() const;
    operator std::string() const;

    // Keyed part. operator[] makes the value an array and inserts a missing key.
    Amf& operator[](std::string const& key);
    Amf const& operator[](std::string const& key) const;
    Amf& operator[](char const* key);
    Amf const& operator[](char const* key) const;
    Amf& operator[](std::string_view key);
    Amf const& operator[](std::string_view key) const;
    Amf& operator[](AmfKey const& key) { return (*this)[key.view()]; }
    Amf const& operator[](AmfKey const& key) const { return (*this)[key.view()]; }
    // The value under `key` or null; never inserts.
    Amf const* find(std::string_view key) const;
    bool isset(std::string const& key) const;
    bool issetOrMappedIsNotUndefOrNull(std::string const& key) const;
    void unset(std::string const& key);
    int assocSize() const;
    KeyedIterator begin() const;
    KeyedIterator end() const;
    // Replaces the keyed part; the dense part stays.
    void assign(Map const& keyed);

    // Dense part. An index out of range gives the array's spare value, reset to
    // undefined at every such access: the dense part never grows through it.
    Amf& operator[](int index);
    Amf const& operator[](int index) const;
    int size() const;
    void resize(int count, Amf const& fill = Amf());
    Amf& add(Amf const& value);
    Amf& add();
    Vec::const_iterator beginDense() const;
    Vec::const_iterator endDense() const;
    // Replace the dense part; the keyed part stays.
    void assign(Vec const& dense);
    void assign(std::list<Amf> const& dense);

    // Whole value.
    // Not an array: becomes a copy of `other`. Both arrays: appends other's dense
    // elements and adds the keys this value lacks.
    void merge(Amf const& other);
    bool empty() const;
    // Empties a string, array or byte array; zeroes any other payload.
    void clear();
    int strLen() const;
    // The payload; a string held inline or decoded has none (copy the value
    // instead).
    Val const& val() const { return val_; }
    // Deep-copies a payload of this value's current kind into it.
    void val(Val const& payload);
    // Readable text for logs and error screens; not parsed back.
    std::string dump() const;
    void dump(std::ostream& out, int level) const;

    // The shared empty ranges that begin()/end() and beginDense()/endDense()
    // give for a value that is not an array.
    static KeyedIterator getDefaultMapConstIterator();
    static Vec::const_iterator getDefaultVecIterator();

    // AMF3. encode appends to `out` and returns the bytes written.
    int encode(Strap& out) const;
    // The table keeps views of this value's strings: it must outlive the table's
    // use, hence no temporaries.
    int encode(Strap& out, EncodeEnv& env) const&;
    int encode(Strap& out, EncodeEnv& env) const&& = delete;
    static int encodeU29(int value, char* out);
    static int encodeDouble(double value, char* out);
    static int encodeChar(Strap& out, char byte);
    static int encodeU29(Strap& out, int value);
    static int encodeDouble(Strap& out, double value);
    static int encodeStr(Strap& out, std::string const& value, EncodeEnv& env);
    static int encodeStr(Strap& out, std::string&& value, EncodeEnv& env) = delete;

    // decode returns the bytes consumed, or -1; trailing bytes are not looked
    // at. On failure the value keeps what was read up to that point.
    int decode(char const* data, int length);
    // True when all `size` bytes decode as one value; false too when they
    // are more than an int counts.
    bool decodeWhole(char const* data, std::size_t size);
    int decode(char const* data, int position, int length, DecodeEnv& env);
    static int decodeU29(int& value, char const* data, int length);
    static int decodeDouble(double& value, char const* data, int length);
    static int decodeStr(std::string& value, char const* data, int position, int length,
                         DecodeEnv& env);

    // True only when the whole file was read and decoded to its last byte.
    bool load(std::string const& path);
    // Writes a temporary file next to `path` and renames it over the target, so
    // a failed save leaves the previous file as it was.
    bool save(std::string const& path) const;
    // The same, the new file made with those permission bits (0600 for a
    // file that holds credentials), never wider while it is written.
    bool save(std::string const& path, unsigned permissions) const;

private:
    friend struct Detail::AmfCodec;

    // Strings of up to kShortString bytes are held in the value: their bytes
    // fill text_ and then val_, and short_ holds their length; a longer one is
    // a std::string behind val_.s and short_ is kLongString.
    // A decoded longer one is its size and bytes in its decode's chain
    // (kChainString), val_ pointing at them.
    static constexpr std::size_t kShortString = 14;
    static constexpr std::uint8_t kChainString = 0xFE;
    static constexpr std::uint8_t kLongString = 0xFF;

    bool ownsPayload() const {
        // One test for the plain kinds, the most frequent by far; kinds from
        // 16 on (left by a failed decode) may pass it and own nothing.
        constexpr unsigned kMayOwn = 1u << TypeString | 1u << TypeArray | 1u << TypeByteArray;
        return (kMayOwn >> (type_ & 15u) & 1u) && (type_ != TypeString || short_ >= kChainString);
    }
    void freePayload() const;
    Val::Array& arr() const;
    char* shortText() const;
    // The text of a string value.
    std::string_view text() const;
    // Makes a value without payload a string holding `text`.
    void makeString(std::string_view text) const;
    // Takes the kind and payload of `other`, which keeps its own.
    void takeBits(Amf const& other) {
        type_ = other.type_;
        short_ = other.short_;
        for (std::size_t i = 0; i < sizeof text_; ++i) text_[i] = other.text_[i];
        val_ = other.val_;
    }

    mutable std::uint8_t type_; // a Type
    mutable std::uint8_t short_ = 0;
    mutable char text_[6] = {};
    mutable Val val_;
};

// A member of a keyed part that has an index: its key, and where its value is.
struct Amf::KeyedSlot {
    AmfKey key;
    Amf* value;
};

// Iterates a keyed part in key order; gives Entry, the key and the value as
// references, as a std::map's entry would read. It walks the part's key list
// and values side by side, or its index once the part has one.
class Amf::KeyedIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = Entry;
    // What operator-> gives: the entry, held while the member is read.
    struct pointer {
        Entry entry;
        Entry const* operator->() const { return &entry; }
    };

    KeyedIterator() = default;
    explicit KeyedIterator(KeyedSlot const* slot) : slot_(slot) {}
    KeyedIterator(AmfKey const* key, Amf const* value) : key_(key), value_(value) {}

    reference operator*() const;
    pointer operator->() const { return pointer{**this}; }
    reference operator[](difference_type n) const { return *(*this + n); }
    KeyedIterator& operator++() { return *this += 1; }
    KeyedIterator operator++(int) {
        KeyedIterator was = *this;
        *this += 1;
        return was;
    }
    KeyedIterator& operator--() { return *this -= 1; }
    KeyedIterator operator--(int) {
        KeyedIterator was = *this;
        *this -= 1;
        return was;
    }
    KeyedIterator& operator+=(difference_type n) {
        if (slot_) {
            slot_ += n;
        } else {
            key_ += n;
            value_ += n;
        }
        return *this;
    }
    KeyedIterator& operator-=(difference_type n) { return *this += -n; }
    friend KeyedIterator operator+(KeyedIterator it, difference_type n) { return it += n; }
    friend KeyedIterator operator+(difference_type n, KeyedIterator it) { return it += n; }
    friend KeyedIterator operator-(KeyedIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(KeyedIterator a, KeyedIterator b) {
        return a.slot_ ? a.slot_ - b.slot_ : a.value_ - b.value_;
    }
    friend bool operator==(KeyedIterator a, KeyedIterator b) {
        return a.slot_ == b.slot_ && a.value_ == b.value_;
    }
    friend auto operator<=>(KeyedIterator a, KeyedIterator b) {
        return a.slot_ ? a.slot_ <=> b.slot_ : a.value_ <=> b.value_;
    }

private:
    KeyedSlot const* slot_ = nullptr;
    AmfKey const* key_ = nullptr;
    Amf const* value_ = nullptr;
};

inline Amf::KeyedIterator::reference Amf::KeyedIterator::operator*() const {
    return slot_ ? Entry(slot_->key, *slot_->value) : Entry(*key_, *value_);
}

// The keyed part of an array: members in byte-wise key order.
//
// A decode or a copy puts the values of all members in one block, in key
// order, beside a list of their keys: a decoded record's list is its shape,
// shared by every record of the table that names the same keys, and kept in
// the decode's chain; a copy's is its own, after the values in the block. A
// key inserted or unset later gives the part a sorted index of its keys and
// where their values are, and moves it off any shared list (copy on write):
// an inserted value goes in the part's chunks, each twice the size of the one
// before, so that a value built key by key lies in a few runs of memory an
// encode reads in order. Values never move.
class Amf::Keyed {
public:
    Keyed() = default;
    explicit Keyed(Map const& keyed);
    Keyed(Keyed const& other);
    Keyed(Keyed&& other) noexcept { swap(other); }
    Keyed& operator=(Keyed const& other) {
        Keyed copy(other);
        swap(copy);
        return *this;
    }
    Keyed& operator=(Keyed&& other) noexcept {
        Keyed moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~Keyed() { release(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    KeyedIterator begin() const {
        return indexed_ ? KeyedIterator(index()) : KeyedIterator(keys(), block_);
    }
    KeyedIterator end() const {
        return indexed_ ? KeyedIterator(index() + size_)
                        : KeyedIterator(keys() + size_, block_ + size_);
    }

    Amf* find(std::string_view key) const;
    // The value under `key`, inserted as undefined when missing.
    Amf& operator[](std::string_view key);
    bool erase(std::string_view key);
    void clear() { Keyed().swap(*this); }
    void swap(Keyed& other) noexcept {
        Keyed* const parts[2] = {this, &other};
        std::uint32_t blockSize[2], indexed[2], ownKeys[2];
        for (int i = 0; i < 2; ++i) {
            blockSize[i] = parts[i]->blockSize_;
            indexed[i] = parts[i]->indexed_;
            ownKeys[i] = parts[i]->ownKeys_;
        }
        for (int i = 0; i < 2; ++i) {
            parts[i]->blockSize_ = blockSize[1 - i];
            parts[i]->indexed_ = indexed[1 - i];
            parts[i]->ownKeys_ = ownKeys[1 - i];
        }
        std::swap(lead_, other.lead_);
        std::swap(block_, other.block_);
        std::swap(size_, other.size_);
    }
    // Moves in the members of `other` whose keys this part lacks.
    void mergeLacking(Keyed&& other);

private:
    friend struct Detail::AmfCodec;
    using Slot = KeyedSlot;

    Slot* index() const { return indexed_ ? static_cast<Slot*>(lead_) : nullptr; }
    // The key list of block_'s values, while there is no index.
    AmfKey const* keys() const { return indexed_ ? nullptr : static_cast<AmfKey const*>(lead_); }
    void setKeys(AmfKey const* keys) { lead_ = const_cast<AmfKey*>(keys); }
    // The keys the block holds after its values when they are its own (a
    // copy's), else null. A copy's block has room for all its values, so
    // once there is an index, they follow the last one.
    AmfKey* ownKeys() const {
        if (!ownKeys_) return nullptr;
        return indexed_ ? reinterpret_cast<AmfKey*>(block_ + blockSize_)
                        : static_cast<AmfKey*>(lead_);
    }
    bool inBlock(Amf const* value) const {
        auto at = reinterpret_cast<std::uintptr_t>(value);
        auto first = reinterpret_cast<std::uintptr_t>(block_);
        return at >= first && at < first + blockSize_ * sizeof(Amf);
    }
    AmfKey const& keyAt(std::size_t i) const { return indexed_ ? index()[i].key : keys()[i]; }
    Amf* valueAt(std::size_t i) const { return indexed_ ? index()[i].value : block_ + i; }
    // An empty part becomes one with room for `count` values in one block, in
    // `arena` when there is one, its keys `shared` (a list that outlives the
    // block) or, when null, the block's own; the caller then adds the members
    // in key order with emplaceBuilt (and their keys with ownKey when own).
    void startBlock(std::size_t count, Detail::AmfArena* arena, AmfKey const* shared);
    template <class... Args> Amf& emplaceBuilt(Args&&... args) {
        Amf* value = new (block_ + blockSize_) Amf(std::forward<Args>(args)...);
        ++blockSize_;
        ++size_;
        return *value;
    }
    // This empty part becomes a block of copies of the `count` members.
    template <class Members> void copyIn(std::size_t count, Members const& members);
    // Room for the key of the member `i` of a block that owns its keys.
    AmfKey* ownKey(std::size_t i, std::size_t count) {
        return reinterpret_cast<AmfKey*>(block_ + count) + i;
    }
    // Values inserted after the block was built, in chunks: the newest
    // first, each twice the size of the one before. Every value built in a
    // chunk is in the index until it is erased; its room then waits for the
    // next insert, on a list the newest chunk holds.
    struct Chunk {
        Chunk* next;
        void* erased; // the first free room, which holds the next one's address
        std::uint32_t used;
        std::uint32_t capacity;
        Amf* values() { return reinterpret_cast<Amf*>(this + 1); }
    };
    static_assert(sizeof(Chunk) % alignof(Amf) == 0);
    // The index's allocation starts with the part's chunk list and the
    // index's room, so a part with no index (every decoded one) pays nothing
    // for either.
    struct IndexHead {
        Chunk* chunks;
        std::size_t capacity;
    };
    static IndexHead& headOf(Slot* index) { return reinterpret_cast<IndexHead*>(index)[-1]; }
    static Slot* allocIndex(std::size_t capacity, Chunk* chunks);
    static void freeIndex(Slot* index) noexcept;

    // First position whose key is not below `key`.
    std::size_t lowerBound(std::string_view key) const;
    // Room in the index for one more member; the first call builds the index.
    void growIndex();
    // A new value in `chunks`, built from `args`, in the room of an erased
    // one when there is some. The caller puts it in the index at once.
    template <class... Args> static Amf* emplaceChunked(Chunk*& chunks, Args&&... args);
    // Destroys a value of `chunks` and keeps its room for the next.
    static void eraseChunked(Chunk* chunks, Amf* value) noexcept;
    static void freeChunks(Chunk* chunks) noexcept;
    void release() noexcept;

    // Without an index the part is block_'s values, all of them, in order,
    // beside their key list; with one, the index's size_ members in key order.
    void* lead_ = nullptr; // the index, or without one the key list
    Amf* block_ = nullptr; // values built together; erased ones stay until release
    std::uint32_t size_ = 0;
    std::uint32_t blockSize_ : 30 = 0; // values constructed in block_
    std::uint32_t indexed_ : 1 = 0;    // lead_ is the index
    std::uint32_t ownKeys_ : 1 = 0;    // the block holds its keys after its values
};

struct Amf::Val::Array {
    Keyed assoc;
    Vec dense;
    std::unique_ptr<Amf> spare;

    Array() = default;
    // The spare value is never copied.
    Array(Array const& other) : assoc(other.assoc), dense(other.dense) {}
    Array& operator=(Array const&) = delete;

    // The spare value, reset to undefined.
    Amf& undefined();

    // On the heap, or carved from a decode's chain; delete finds out which.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, Detail::AmfArena* arena);
    static void operator delete(void* at) noexcept;
    static void operator delete(void* at, Detail::AmfArena* arena) noexcept;
};

// The string table of one encoding. It keeps views of the strings it has seen,
// so each string given must outlive the table (the encoder passes the keys and
// strings of the value being encoded, which does not change meanwhile).
class Amf::EncodeEnv {
public:
    // -1 for the empty string and for a string just entered, else its index.
    int getStrIdx(std::string const& value);
    int getStrIdx(std::string&& value) = delete;

private:
    friend struct Detail::AmfCodec;

    // Open addressing with linear probing; a slot without data is free.
    struct Slot {
        char const* data;
        std::uint32_t size;
        std::uint32_t hash;
        int index;
    };
    void grow();

    // The keys of the last keyed array written at each of the first nesting
    // levels, with their reference indexes: a table's records mostly repeat
    // the keys of the one before, in order, and those take their reference
    // from here without the table. Like the slots, they point at texts of the
    // values encoded with this environment.
    struct KeyRef {
        std::uint64_t bits;
        char const* data;
        std::uint32_t size;
        int index;
    };
    static constexpr unsigned kKeyLevels = 4;
    static constexpr unsigned kKeysPerLevel = 32;

    std::vector<Slot> slots_;
    int count_ = 0;
    unsigned level_ = 0;
    unsigned keyCount_[kKeyLevels] = {};
    KeyRef keys_[kKeyLevels][kKeysPerLevel]; // the first keyCount_ of a level are set
};

// The reference tables of one decoding, and the bounds that keep a hostile
// message from exhausting the stack or memory. Lives for one top-level decode:
// its object table points into the value being built, and its string table
// into the input bytes.
class Amf::DecodeEnv {
public:
    // Arrays and objects nest at most this deep, references included.
    static constexpr int kMaxDepth = 256;

    DecodeEnv() = default;
    DecodeEnv(DecodeEnv const&) = delete;
    DecodeEnv& operator=(DecodeEnv const&) = delete;
    // The values decoded keep their chain; the table lets go of it.
    ~DecodeEnv();

    bool getStr(int index, std::string_view& value) const;
    // A copy of the table's entry, undefined when there is none.
    Amf getObj(int index) const;
    void putStr(std::string_view value);
    // The table keeps the payload of `value`, which must stay as it is while
    // the table is used.
    void putObj(Amf* value);

private:
    friend struct Detail::AmfCodec;

    // The payload, not the value: a value moves while it is being read (from a
    // keyed part under construction into its block), its payload does not.
    struct Entry {
        Type type;
        Val value;           // a string's: the address of its value (see putObj)
        std::int64_t weight; // what a copy of it costs, in bytes
        int height;          // array levels it holds, itself included
        bool done;           // false while its members are still being read
    };

    std::vector<std::string_view> strs_;
    // By string-table index, the text of a key longer than an inline one,
    // once a keyed member has named it: stored once in the chain, shared
    // by every entry with that key. Null where none is stored yet.
    std::vector<char const*> keyTexts_;
    std::vector<Entry> objs_;
    int depth_ = 0;             // arrays and objects around the current position
    int deepest_ = 0;           // deepest level reached inside the innermost open array
    std::int64_t pending_ = 0;  // dense elements announced and not yet started
    std::int64_t produced_ = 0; // bytes of value built so far, allocator overhead included
    std::int64_t budget_ = -1;  // limit of produced_, set from the first input length
    // The keyed members read and not yet in their arrays: the decoding
    // thread's own stack, looked up once per table rather than once per array.
    std::vector<Detail::AmfPending>* pendingStack_ = nullptr;
    // The chain the values decoded with this table are carved from, made at
    // their first payload.
    Detail::AmfArena* arena_ = nullptr;
};

} // namespace core
