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
// of a table share their keys' texts; a built or copied key owns its own.
//
// A decode or a copy puts all keyed entries of one array in a single block, in
// key order, and that is the keyed part. A key inserted or unset later gives
// the part a sorted index of pointers to its entries, and the inserted key an
// entry in the part's chunks, each twice the size of the one before, so that
// a value built key by key lies in a few runs of memory an encode reads in
// order. Entries never move, so a reference from operator[] stays valid while
// other keys are inserted, as long as its own key is not unset.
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

    // Map is what a keyed part can be built from; iteration gives Entry.
    using Map = std::map<std::string, Amf>;
    using Vec = std::vector<Amf>;
    using Entry = std::pair<AmfKey const, Amf>;
    class Keyed;
    class KeyedIterator;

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

// Iterates a keyed part in key order; gives Entry, as a std::map would. It
// walks the part's block directly, or its index once the part has one.
class Amf::KeyedIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = Entry const*;
    using reference = Entry const&;

    KeyedIterator() = default;
    explicit KeyedIterator(Entry* const* at) : at_(at) {}
    explicit KeyedIterator(Entry const* entry) : entry_(entry) {}

    reference operator*() const { return at_ ? **at_ : *entry_; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return at_ ? *at_[n] : entry_[n]; }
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
        if (at_)
            at_ += n;
        else
            entry_ += n;
        return *this;
    }
    KeyedIterator& operator-=(difference_type n) { return *this += -n; }
    friend KeyedIterator operator+(KeyedIterator it, difference_type n) { return it += n; }
    friend KeyedIterator operator+(difference_type n, KeyedIterator it) { return it += n; }
    friend KeyedIterator operator-(KeyedIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(KeyedIterator a, KeyedIterator b) {
        return a.at_ ? a.at_ - b.at_ : a.entry_ - b.entry_;
    }
    friend bool operator==(KeyedIterator a, KeyedIterator b) {
        return a.at_ == b.at_ && a.entry_ == b.entry_;
    }
    friend auto operator<=>(KeyedIterator a, KeyedIterator b) {
        return a.at_ ? a.at_ <=> b.at_ : a.entry_ <=> b.entry_;
    }

private:
    Entry* const* at_ = nullptr;
    Entry const* entry_ = nullptr;
};

// The keyed part of an array: entries in byte-wise key order.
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
    KeyedIterator begin() const { return index_ ? KeyedIterator(index_) : KeyedIterator(block_); }
    KeyedIterator end() const {
        return index_ ? KeyedIterator(index_ + size_) : KeyedIterator(block_ + size_);
    }

    Amf* find(std::string_view key) const;
    // The value under `key`, inserted as undefined when missing.
    Amf& operator[](std::string_view key);
    bool erase(std::string_view key);
    void clear() { Keyed().swap(*this); }
    void swap(Keyed& other) noexcept {
        std::swap(index_, other.index_);
        std::swap(block_, other.block_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        std::swap(blockSize_, other.blockSize_);
    }
    // Moves in the entries of `other` whose keys this part lacks.
    void mergeLacking(Keyed&& other);

private:
    friend struct Detail::AmfCodec;

    // First position whose key is not below `key`.
    std::size_t lowerBound(std::string_view key) const;
    bool inBlock(Entry const* entry) const {
        auto at = reinterpret_cast<std::uintptr_t>(entry);
        auto first = reinterpret_cast<std::uintptr_t>(block_);
        return at >= first && at < first + blockSize_ * sizeof(Entry);
    }
    Entry* at(std::size_t i) const { return index_ ? index_[i] : block_ + i; }
    // An empty part becomes one with room for `count` entries in one block,
    // in `arena` when there is one; the caller then adds the entries in key
    // order with emplaceBuilt.
    void startBlock(std::size_t count, Detail::AmfArena* arena = nullptr);
    template <class... Args> void emplaceBuilt(Args&&... args) {
        new (block_ + blockSize_) Entry(std::forward<Args>(args)...);
        ++blockSize_;
        ++size_;
    }
    // Entries inserted after the block was built, in chunks: the newest
    // first, each twice the size of the one before. Every entry built in a
    // chunk is in the index until it is erased; its room then waits for the
    // next insert, on a list the newest chunk holds.
    struct Chunk {
        Chunk* next;
        void* erased; // the first free room, which holds the next one's address
        std::uint32_t used;
        std::uint32_t capacity;
        Entry* entries() { return reinterpret_cast<Entry*>(this + 1); }
    };
    static_assert(sizeof(Chunk) % alignof(Entry) == 0);
    // The index's allocation starts with the part's chunk list, so a part
    // with no index (every decoded one) pays nothing for the chunks.
    static Chunk*& chunksOf(Entry** index) { return reinterpret_cast<Chunk**>(index)[-1]; }
    static Entry** allocIndex(std::size_t capacity, Chunk* chunks);
    static void freeIndex(Entry** index) noexcept;

    // Room in the index for one more entry; the first call builds the index.
    void growIndex();
    // A new entry in `chunks`, built from `args`, in the room of an erased
    // one when there is some. The caller puts it in the index at once.
    template <class... Args> static Entry* emplaceChunked(Chunk*& chunks, Args&&... args);
    // Destroys an entry of `chunks` and keeps its room for the next.
    static void eraseChunked(Chunk* chunks, Entry* entry) noexcept;
    static void freeChunks(Chunk* chunks) noexcept;
    void release() noexcept;

    // Without an index the part is block_'s entries, all of them, in order.
    Entry** index_ = nullptr; // size_ entries in key order, room for capacity_
    Entry* block_ = nullptr;  // entries built together; erased ones stay until release
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    std::uint32_t blockSize_ = 0; // entries constructed in block_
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
