#include "amf/Amf.h"
#include "amf/AmfArena.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace core {
namespace {

// A container's size as the int the interface counts in; one built past
// INT_MAX in memory reads as INT_MAX rather than a negative count.
int countOf(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

std::string fixed(double value, int decimals) {
    // Wide enough for the largest double in fixed notation.
    char text[400];
    int n = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (n < 0) return {};
    return std::string(text, static_cast<std::size_t>(n) < sizeof text ? n : sizeof text - 1);
}

// Calls `parse` with a terminated copy of `text`, on the stack when it is short.
template <class Parse> auto terminated(std::string_view text, Parse parse) {
    char buffer[64];
    if (text.size() < sizeof buffer) {
        if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return parse(static_cast<char const*>(buffer));
    }
    std::string copy(text);
    return parse(copy.c_str());
}

// In 64 bits on every processor: an int taken from text keeps the low 32
// bits of the number, which a 32-bit long would have saturated instead.
long long parseLong(std::string_view text) {
    return terminated(text, [](char const* digits) { return std::strtoll(digits, nullptr, 10); });
}

} // namespace

// ---- keys ----

void AmfKey::assign(std::string_view text) {
    std::size_t const size = text.size();
    if (size <= kInline) {
        std::uint64_t bits = size << 1 | kInlineTag;
        if (size > 0) std::memcpy(reinterpret_cast<char*>(&bits) + 1, text.data(), size);
        bits_ = bits;
        return;
    }
    if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("AmfKey");
    auto const length = static_cast<std::uint32_t>(size);
    auto* stored = static_cast<char*>(::operator new(sizeof length + size + 1));
    std::memcpy(stored, &length, sizeof length);
    std::memcpy(stored + sizeof length, text.data(), size);
    stored[sizeof length + size] = '\0';
    bits_ = reinterpret_cast<std::uintptr_t>(stored) | kOwnedTag;
}

void AmfKey::release() noexcept {
    ::operator delete(reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits_ & ~kOwnedTag)));
}

std::ostream& operator<<(std::ostream& out, AmfKey const& key) {
    return out << key.view();
}

// ---- construction and kind ----

Amf::Amf(Type type) : type_(TypeUndefined) {
    val_.bits = 0;
    setType(type);
}

Amf::Amf(std::string const& value) : type_(TypeUndefined) {
    makeString(value);
}

Amf::Amf(char const* value) : type_(TypeUndefined) {
    makeString(value ? std::string_view(value) : std::string_view());
}

Amf::Amf(char const* data, unsigned long length) : type_(TypeUndefined) {
    makeString(std::string_view(data, length));
}

Amf::Amf(Map const& keyed) : type_(TypeArray) {
    auto array = std::make_unique<Val::Array>();
    array->assoc = Keyed(keyed);
    val_.a = array.release();
}

Amf::Amf(Vec const& dense) : type_(TypeArray) {
    auto array = std::make_unique<Val::Array>();
    array->dense = dense;
    val_.a = array.release();
}

Amf::Amf(std::list<Amf> const& dense) : type_(TypeArray) {
    auto array = std::make_unique<Val::Array>();
    array->dense.assign(dense.begin(), dense.end());
    val_.a = array.release();
}

Amf::Amf(std::vector<char> const& bytes) : type_(TypeByteArray) {
    val_.b = new std::vector<char>(bytes);
}

Amf::Amf(Amf const& other) : type_(other.type_) {
    switch (other.type_) {
    case TypeString:
        type_ = TypeUndefined;
        makeString(other.text());
        break;
    case TypeArray:
        val_.a = new Val::Array(*other.val_.a);
        break;
    case TypeByteArray:
        val_.b = new std::vector<char>(*other.val_.b);
        break;
    default:
        val_ = other.val_;
        break;
    }
}

Amf& Amf::operator=(Amf const& other) {
    // `other` may live inside this value, so copy it before dropping ours.
    if (this != &other) *this = Amf(other);
    return *this;
}

Amf& Amf::operator=(Amf&& other) noexcept {
    if (this == &other) return *this;
    // Detach the source first: it may live inside the payload freed below.
    Amf taken;
    taken.takeBits(other);
    other.type_ = TypeUndefined;
    other.val_.bits = 0;
    freePayload();
    takeBits(taken);
    taken.type_ = TypeUndefined;
    return *this;
}

void Amf::freePayload() const {
    switch (type_) {
    case TypeString:
        if (short_ == kLongString)
            delete val_.s;
        else if (short_ == kChainString)
            Detail::freePayload(reinterpret_cast<void*>(val_.bits));
        break;
    case TypeArray:
        delete val_.a;
        break;
    case TypeByteArray:
        delete val_.b;
        break;
    default:
        break;
    }
}

void Amf::setType(Type type) const {
    if (type == type_) return;
    Val fresh;
    fresh.bits = 0;
    switch (type) {
    case TypeArray:
        fresh.a = new Val::Array;
        break;
    case TypeByteArray:
        fresh.b = new std::vector<char>;
        break;
    default:
        break;
    }
    freePayload();
    type_ = type;
    short_ = 0; // a fresh string is empty and inline
    val_ = fresh;
}

char* Amf::shortText() const {
    static_assert(sizeof(Amf) == 16, "a value is two words");
    // The bytes from text_ to the end of the value: text_ and then val_.
    return reinterpret_cast<char*>(const_cast<Amf*>(this)) + 2;
}

std::string_view Amf::text() const {
    if (short_ == kLongString) return *val_.s;
    if (short_ == kChainString) {
        auto const* at = reinterpret_cast<char const*>(val_.bits);
        std::uint32_t size;
        std::memcpy(&size, at, sizeof size);
        return std::string_view(at + sizeof size, size);
    }
    return std::string_view(shortText(), short_);
}

void Amf::makeString(std::string_view text) const {
    if (text.size() <= kShortString) {
        val_.bits = 0;
        if (!text.empty()) std::memcpy(shortText(), text.data(), text.size());
        short_ = static_cast<std::uint8_t>(text.size());
    } else {
        val_.s = new std::string(text);
        short_ = kLongString;
    }
    type_ = TypeString;
}

Amf::Val::Array& Amf::arr() const {
    setType(TypeArray);
    return *val_.a;
}

std::vector<char>& Amf::byteArray() {
    setType(TypeByteArray);
    return *val_.b;
}

std::vector<char> const& Amf::byteArray() const {
    setType(TypeByteArray);
    return *val_.b;
}

void* Amf::Val::Array::operator new(std::size_t size) {
    return Detail::allocPayload(size, nullptr);
}

void* Amf::Val::Array::operator new(std::size_t size, Detail::AmfArena* arena) {
    return Detail::allocPayload(size, arena);
}

void Amf::Val::Array::operator delete(void* at) noexcept {
    Detail::freePayload(at);
}

void Amf::Val::Array::operator delete(void* at, Detail::AmfArena*) noexcept {
    Detail::freePayload(at);
}

Amf& Amf::Val::Array::undefined() {
    if (spare)
        *spare = Amf();
    else
        spare = std::make_unique<Amf>();
    return *spare;
}

// ---- assignment of plain values ----

Amf& Amf::operator=(bool value) {
    setType(value ? TypeTrue : TypeFalse);
    return *this;
}

Amf& Amf::operator=(int value) {
    setType(TypeInteger);
    val_.i = value;
    return *this;
}

Amf& Amf::operator=(double value) {
    setType(TypeDouble);
    val_.d = value;
    return *this;
}

Amf& Amf::operator=(std::string const& value) {
    if (type_ == TypeString && short_ == kLongString && value.size() > kShortString) {
        *val_.s = value;
    } else {
        // Copy before dropping our payload: `value` may live inside it.
        Amf copy(value);
        *this = std::move(copy);
    }
    return *this;
}

Amf& Amf::operator=(char const* value) {
    return *this = std::string(value ? value : "");
}

Amf& Amf::operator=(std::vector<char> const& bytes) {
    if (type_ == TypeByteArray) {
        *val_.b = bytes;
    } else {
        auto* copy = new std::vector<char>(bytes);
        freePayload();
        type_ = TypeByteArray;
        val_.b = copy;
    }
    return *this;
}

Amf& Amf::operator+=(int delta) {
    setType(TypeInteger);
    val_.i = static_cast<std::int32_t>(static_cast<std::uint32_t>(val_.i) +
                                       static_cast<std::uint32_t>(delta));
    return *this;
}

Amf& Amf::operator-=(int delta) {
    setType(TypeInteger);
    val_.i = static_cast<std::int32_t>(static_cast<std::uint32_t>(val_.i) -
                                       static_cast<std::uint32_t>(delta));
    return *this;
}

// ---- conversions ----

Amf::operator int() const {
    switch (type_) {
    case TypeTrue:
        return 1;
    case TypeInteger:
        return val_.i;
    case TypeDouble: {
        double d = val_.d;
        if (std::isnan(d)) return 0;
        if (d >= 2147483647.0) return std::numeric_limits<int>::max();
        if (d <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(d);
    }
    case TypeString:
        return static_cast<int>(static_cast<std::uint32_t>(parseLong(text())));
    default:
        return 0;
    }
}

Amf::operator bool() const {
    switch (type_) {
    case TypeTrue:
        return true;
    case TypeInteger:
        return val_.i != 0;
    case TypeDouble:
        return val_.d != 0.0;
    case TypeString:
        return parseLong(text()) != 0;
    default:
        return false;
    }
}

Amf::operator double() const {
    switch (type_) {
    case TypeTrue:
        return 1.0;
    case TypeInteger:
        return val_.i;
    case TypeDouble:
        return val_.d;
    case TypeString:
        return terminated(text(), [](char const* digits) { return std::strtod(digits, nullptr); });
    default:
        return 0.0;
    }
}

Amf::operator std::string() const {
    switch (type_) {
    case TypeTrue:
        return "1";
    case TypeFalse:
        return "0";
    case TypeInteger:
        return std::to_string(val_.i);
    case TypeDouble:
        return fixed(val_.d, 4);
    case TypeString:
        return std::string(text());
    default:
        return {};
    }
}

// ---- keyed part ----

Amf& Amf::operator[](std::string const& key) {
    return arr().assoc[key];
}

Amf const& Amf::operator[](std::string const& key) const {
    return arr().assoc[key];
}

Amf& Amf::operator[](char const* key) {
    return arr().assoc[key ? std::string_view(key) : std::string_view()];
}

Amf const& Amf::operator[](char const* key) const {
    return arr().assoc[key ? std::string_view(key) : std::string_view()];
}

Amf& Amf::operator[](std::string_view key) {
    return arr().assoc[key];
}

Amf const& Amf::operator[](std::string_view key) const {
    return arr().assoc[key];
}

Amf const* Amf::find(std::string_view key) const {
    return type_ == TypeArray ? val_.a->assoc.find(key) : nullptr;
}

bool Amf::isset(std::string const& key) const {
    return find(key) != nullptr;
}

bool Amf::issetOrMappedIsNotUndefOrNull(std::string const& key) const {
    Amf const* value = find(key);
    return value && value->type_ > TypeNull;
}

void Amf::unset(std::string const& key) {
    arr().assoc.erase(key);
}

int Amf::assocSize() const {
    return type_ == TypeArray ? countOf(val_.a->assoc.size()) : 0;
}

Amf::KeyedIterator Amf::begin() const {
    return type_ == TypeArray ? val_.a->assoc.begin() : getDefaultMapConstIterator();
}

Amf::KeyedIterator Amf::end() const {
    return type_ == TypeArray ? val_.a->assoc.end() : getDefaultMapConstIterator();
}

void Amf::assign(Map const& keyed) {
    Keyed copy(keyed);
    arr().assoc.swap(copy);
}

// ---- dense part ----

Amf& Amf::operator[](int index) {
    Val::Array& array = arr();
    if (index >= 0 && static_cast<std::size_t>(index) < array.dense.size())
        return array.dense[static_cast<std::size_t>(index)];
    return array.undefined();
}

Amf const& Amf::operator[](int index) const {
    Val::Array& array = arr();
    if (index >= 0 && static_cast<std::size_t>(index) < array.dense.size())
        return array.dense[static_cast<std::size_t>(index)];
    return array.undefined();
}

int Amf::size() const {
    return type_ == TypeArray ? countOf(val_.a->dense.size()) : 0;
}

void Amf::resize(int count, Amf const& fill) {
    Amf copy(fill);
    arr().dense.resize(count > 0 ? static_cast<std::size_t>(count) : 0, copy);
}

Amf& Amf::add(Amf const& value) {
    Amf copy(value);
    Val::Array& array = arr();
    array.dense.push_back(std::move(copy));
    return array.dense.back();
}

Amf& Amf::add() {
    Val::Array& array = arr();
    array.dense.emplace_back();
    return array.dense.back();
}

Amf::Vec::const_iterator Amf::beginDense() const {
    return type_ == TypeArray ? val_.a->dense.cbegin() : getDefaultVecIterator();
}

Amf::Vec::const_iterator Amf::endDense() const {
    return type_ == TypeArray ? val_.a->dense.cend() : getDefaultVecIterator();
}

void Amf::assign(Vec const& dense) {
    Vec copy(dense);
    arr().dense.swap(copy);
}

void Amf::assign(std::list<Amf> const& dense) {
    Vec copy(dense.begin(), dense.end());
    arr().dense.swap(copy);
}

// ---- whole value ----

void Amf::merge(Amf const& other) {
    if (type_ != TypeArray) {
        *this = other;
        return;
    }
    if (other.type_ != TypeArray) return;
    Amf copy(other); // `other` may be this value or live inside it
    Val::Array& mine = *val_.a;
    Val::Array& theirs = *copy.val_.a;
    mine.dense.reserve(mine.dense.size() + theirs.dense.size());
    for (Amf& element : theirs.dense) mine.dense.push_back(std::move(element));
    mine.assoc.mergeLacking(std::move(theirs.assoc));
}

bool Amf::empty() const {
    switch (type_) {
    case TypeString:
        return text().empty();
    case TypeArray:
        return val_.a->assoc.empty() && val_.a->dense.empty();
    case TypeByteArray:
        return val_.b->empty();
    default:
        return true;
    }
}

void Amf::clear() {
    switch (type_) {
    case TypeString:
        freePayload();
        short_ = 0;
        val_.bits = 0;
        break;
    case TypeArray:
        val_.a->assoc.clear();
        val_.a->dense.clear();
        break;
    case TypeByteArray:
        val_.b->clear();
        break;
    default:
        val_.bits = 0;
        break;
    }
}

int Amf::strLen() const {
    return type_ == TypeString ? countOf(text().size()) : 0;
}

void Amf::val(Val const& payload) {
    switch (type_) {
    case TypeString: {
        Amf copy(*payload.s);
        *this = std::move(copy);
        break;
    }
    case TypeArray: {
        Val::Array copy(*payload.a);
        val_.a->assoc.swap(copy.assoc);
        val_.a->dense.swap(copy.dense);
        break;
    }
    case TypeByteArray: {
        std::vector<char> copy(*payload.b);
        val_.b->swap(copy);
        break;
    }
    case TypeNull:
    case TypeFalse:
    case TypeTrue:
    case TypeInteger:
    case TypeDouble:
    case TypeDate:
        val_ = payload;
        break;
    default:
        break; // undefined and the leftover kinds have no payload
    }
}

std::string Amf::dump() const {
    std::ostringstream out;
    dump(out, 1);
    return out.str();
}

void Amf::dump(std::ostream& out, int level) const {
    switch (type_) {
    case TypeNull:
        out << "null";
        return;
    case TypeFalse:
        out << "false";
        return;
    case TypeTrue:
        out << "true";
        return;
    case TypeInteger:
        out << val_.i;
        return;
    case TypeDouble:
        out << fixed(val_.d, 4);
        return;
    case TypeString:
        out << '"' << text() << '"';
        return;
    case TypeDate:
        out << "Date(" << fixed(val_.d / 1000.0, 3) << ')';
        return;
    case TypeByteArray:
        out << "ByteArray(" << val_.b->size() << ')';
        return;
    case TypeArray:
        break;
    default:
        out << "undefined";
        return;
    }
    Val::Array const& array = *val_.a;
    std::string const indent(static_cast<std::size_t>(level > 0 ? 4 * level : 0), ' ');
    out << "{\n";
    for (auto const& [key, value] : array.assoc) {
        out << indent << '"' << key << "\":";
        value.dump(out, level + 1);
        out << ",\n";
    }
    if (!array.assoc.empty() && !array.dense.empty()) out << indent << "- - -\n";
    for (std::size_t i = 0; i < array.dense.size(); ++i) {
        out << indent << i << ": ";
        array.dense[i].dump(out, level + 1);
        out << ",\n";
    }
    out << std::string(static_cast<std::size_t>(level > 1 ? 4 * (level - 1) : 0), ' ') << '}';
}

Amf::KeyedIterator Amf::getDefaultMapConstIterator() {
    return KeyedIterator();
}

Amf::Vec::const_iterator Amf::getDefaultVecIterator() {
    static Vec const* const empty = new Vec;
    return empty->cbegin();
}

// ---- the keyed part ----

void Amf::Keyed::startBlock(std::size_t count, Detail::AmfArena* arena) {
    if (count == 0) return;
    block_ = static_cast<Entry*>(Detail::allocPayload(count * sizeof(Entry), arena));
}

Amf::Entry** Amf::Keyed::allocIndex(std::size_t capacity, Chunk* chunks) {
    auto** raw = static_cast<Chunk**>(::operator new(sizeof(Chunk*) + capacity * sizeof(Entry*)));
    *raw = chunks;
    return reinterpret_cast<Entry**>(raw + 1);
}

void Amf::Keyed::freeIndex(Entry** index) noexcept {
    if (index) ::operator delete(&chunksOf(index));
}

void Amf::Keyed::growIndex() {
    std::uint32_t const capacity = size_ < 2 ? 4 : size_ * 2;
    Entry** grown = allocIndex(capacity, index_ ? chunksOf(index_) : nullptr);
    for (std::size_t i = 0; i < size_; ++i) grown[i] = at(i);
    freeIndex(index_);
    index_ = grown;
    capacity_ = capacity;
}

template <class... Args> Amf::Entry* Amf::Keyed::emplaceChunked(Chunk*& chunks, Args&&... args) {
    if (chunks && chunks->erased) {
        void* room = chunks->erased;
        void* next = *static_cast<void**>(room);
        Entry* entry = new (room) Entry(std::forward<Args>(args)...);
        chunks->erased = next;
        return entry;
    }
    if (!chunks || chunks->used == chunks->capacity) {
        // Small parts stay small; a large one takes few blocks.
        std::uint32_t const capacity =
            chunks ? std::min<std::uint32_t>(chunks->capacity * 2, 1024) : 4;
        auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + capacity * sizeof(Entry)));
        chunk->next = chunks;
        chunk->erased = nullptr;
        chunk->used = 0;
        chunk->capacity = capacity;
        chunks = chunk;
    }
    Entry* entry = new (chunks->entries() + chunks->used) Entry(std::forward<Args>(args)...);
    ++chunks->used;
    return entry;
}

void Amf::Keyed::eraseChunked(Chunk* chunks, Entry* entry) noexcept {
    entry->~Entry();
    *reinterpret_cast<void**>(entry) = chunks->erased;
    chunks->erased = entry;
}

void Amf::Keyed::freeChunks(Chunk* chunks) noexcept {
    while (chunks) {
        Chunk* next = chunks->next;
        ::operator delete(chunks);
        chunks = next;
    }
}

Amf::Keyed::Keyed(Map const& keyed) {
    startBlock(keyed.size());
    for (auto const& entry : keyed) emplaceBuilt(entry);
}

Amf::Keyed::Keyed(Keyed const& other) {
    startBlock(other.size_);
    for (std::size_t i = 0; i < other.size_; ++i) emplaceBuilt(*other.at(i));
}

void Amf::Keyed::release() noexcept {
    if (index_) {
        for (std::size_t i = 0; i < size_; ++i)
            if (!inBlock(index_[i])) index_[i]->~Entry();
        freeChunks(chunksOf(index_));
        freeIndex(index_);
    }
    for (std::size_t i = blockSize_; i > 0; --i) block_[i - 1].~Entry();
    Detail::freePayload(block_);
    index_ = nullptr;
    block_ = nullptr;
    size_ = capacity_ = blockSize_ = 0;
}

namespace {

// Byte-wise order of two keys. Keys are short and mostly differ in their first
// bytes, so a plain loop beats a call to memcmp.
bool keyLess(std::string_view a, std::string_view b) {
    std::size_t const n = a.size() < b.size() ? a.size() : b.size();
    char const* p = a.data();
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(p[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

} // namespace

std::size_t Amf::Keyed::lowerBound(std::string_view key) const {
    std::size_t low = 0, high = size_;
    while (low < high) {
        std::size_t mid = low + (high - low) / 2;
        if (keyLess(at(mid)->first.view(), key))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

Amf* Amf::Keyed::find(std::string_view key) const {
    std::size_t i = lowerBound(key);
    if (i == size_ || std::string_view(at(i)->first) != key) return nullptr;
    return &at(i)->second;
}

Amf& Amf::Keyed::operator[](std::string_view key) {
    // Keys usually come in order: appending needs one comparison.
    std::size_t i =
        size_ == 0 || std::string_view(at(size_ - 1)->first) < key ? size_ : lowerBound(key);
    if (i < size_ && std::string_view(at(i)->first) == key) return at(i)->second;
    // Room in the index first, so that a failed allocation leaves no entry
    // outside it.
    if (!index_ || size_ == capacity_) growIndex();
    Entry* entry = emplaceChunked(chunksOf(index_), std::piecewise_construct,
                                  std::forward_as_tuple(key), std::forward_as_tuple());
    std::memmove(index_ + i + 1, index_ + i, (size_ - i) * sizeof(Entry*));
    index_[i] = entry;
    ++size_;
    return entry->second;
}

bool Amf::Keyed::erase(std::string_view key) {
    std::size_t i = lowerBound(key);
    if (i == size_ || std::string_view(at(i)->first) != key) return false;
    if (!index_) growIndex();
    Entry* entry = index_[i];
    std::memmove(index_ + i, index_ + i + 1, (size_ - i - 1) * sizeof(Entry*));
    --size_;
    if (inBlock(entry))
        entry->second = Amf(); // the block keeps the key until it goes
    else
        eraseChunked(chunksOf(index_), entry);
    return true;
}

void Amf::Keyed::mergeLacking(Keyed&& other) {
    if (other.size_ == 0) return;
    std::size_t const capacity = size_ + other.size_;
    Entry** merged = allocIndex(capacity, index_ ? chunksOf(index_) : nullptr);
    Chunk*& chunks = chunksOf(merged);
    std::size_t count = 0;
    std::size_t i = 0, j = 0;
    while (i < size_ || j < other.size_) {
        Entry* theirs = j < other.size_ ? other.at(j) : nullptr;
        int order = !theirs ? -1 : i == size_ ? 1 : at(i)->first.compare(theirs->first);
        if (order <= 0) {
            merged[count++] = at(i++);
            if (order == 0) ++j;
            continue;
        }
        ++j;
        try {
            merged[count] = emplaceChunked(chunks, theirs->first, std::move(theirs->second));
            ++count;
        } catch (...) {
            // The part keeps its old index and drops what was built here: its
            // own entries keep their order in `merged`, the others are new.
            std::size_t own = 0;
            for (std::size_t k = 0; k < count; ++k) {
                if (own < size_ && merged[k] == at(own))
                    ++own;
                else
                    eraseChunked(chunks, merged[k]);
            }
            if (index_)
                chunksOf(index_) = chunks;
            else
                freeChunks(chunks);
            freeIndex(merged);
            throw;
        }
    }
    freeIndex(index_);
    index_ = merged;
    size_ = static_cast<std::uint32_t>(count);
    capacity_ = static_cast<std::uint32_t>(capacity);
}

} // namespace core
