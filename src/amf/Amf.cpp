/*
 * Implements a value that changes kind at run time: a type tag with a payload word, short texts
 * held in the value itself and larger data behind the word. An array has a dense vector and a
 * keyed part sorted by the bytes of its keys. The keyed part starts as one block; the first
 * insertion or erasure lays an index of slots over it and later values go into chunks, so values
 * keep their addresses as the index grows. Subscripts turn any other kind into an empty array,
 * even on a const value, while find, the sizes and the iterators leave the kind alone.
 */
#include "amf/Amf.h"
#include "amf/AmfArena.h"

#include <algorithm>
#include <atomic>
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
    // snprintf returns the length it wanted rather than what it wrote, so a longer result is cut
    // to the 399 characters that fit. With 4 decimals the widest is 315: a sign, 309 digits, a
    // point and the decimals.
    int n = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (n < 0) return {};
    return std::string(text, static_cast<std::size_t>(n) < sizeof text ? n : sizeof text - 1);
}

// Calls `parse` with a terminated copy of `text`, on the stack when it is short.
template <class Parse> auto terminated(std::string_view text, Parse parse) {
    char buffer[64];
    // Texts of up to 63 bytes leave room for the NUL. The copy is needed because a view need not
    // end in one, and strtoll and strtod would read on past its end.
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

namespace {

// A key's text as a key word points at it: its size, its bytes and a NUL.
char* storeKeyText(std::string_view text) {
    auto const length = static_cast<std::uint32_t>(text.size());
    auto* stored = static_cast<char*>(::operator new(sizeof length + text.size() + 1));
    std::memcpy(stored, &length, sizeof length);
    if (!text.empty()) std::memcpy(stored + sizeof length, text.data(), text.size());
    stored[sizeof length + text.size()] = '\0';
    return stored;
}

// The texts of the keys built or copied, each stored once for the process:
// the records a client builds name the same few dozen keys again and again,
// and two keys naming one stored text are the same word, which the encoder
// compares without reading the text (it matches each record's keys against
// the record's before). Bounded, since copied keys may come from outside:
// texts of up to kLongest bytes, while the table is at most half full; a key
// it does not keep owns its text. Never freed; keys are built on any thread,
// so a text goes in with one compare-and-swap and is never changed after.
class KeyTexts {
public:
    // The stored text of `text`, stored now when new; null when not kept.
    char const* find(std::string_view text) {
        // Refused before any hashing, so a long key costs nothing here and goes on to own its
        // text.
        if (text.size() > kLongest) return nullptr;
        std::uint64_t hash = 0xCBF29CE484222325u;
        for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
        char* made = nullptr;
        // Linear probing that wraps round by the mask, which needs kSlots to be a power of two.
        // The shift folds the hash's high bits into the low ones that pick the slot.
        for (std::size_t probe = 0, at = (hash ^ hash >> 29) & (kSlots - 1); probe < kSlots;
             ++probe, at = (at + 1) & (kSlots - 1)) {
            // Acquire pairs with the release in the exchange below: a thread that sees the pointer
            // also sees the length and bytes written before it.
            char const* stored = slots_[at].load(std::memory_order_acquire);
            if (!stored) {
                // Texts are never removed, so an empty slot proves that this one is not in the
                // table. The count is raised after a slot is filled, so threads racing here can
                // pass the half by a few. Leaving by break still frees a copy made on an earlier
                // probe.
                if (count_.load(std::memory_order_relaxed) >= kSlots / 2) break;
                if (!made) made = storeKeyText(text);
                // On failure the exchange loads the winner's pointer into `stored`, and the
                // comparison below decides: the same text is returned and our copy freed, while
                // another text sends the probe on with the copy kept for the next empty slot.
                if (slots_[at].compare_exchange_strong(stored, made, std::memory_order_acq_rel,
                                                       std::memory_order_acquire)) {
                    count_.fetch_add(1, std::memory_order_relaxed);
                    return made;
                }
                // Another thread filled the slot first: `stored` is its text.
            }
            std::uint32_t size;
            std::memcpy(&size, stored, sizeof size);
            if (size == text.size() && std::memcmp(stored + sizeof size, text.data(), size) == 0) {
                ::operator delete(made);
                return stored;
            }
        }
        ::operator delete(made);
        return nullptr;
    }

private:
    static constexpr std::size_t kSlots = 4096;
    static constexpr std::size_t kLongest = 32;

    std::atomic<char const*> slots_[kSlots] = {};
    std::atomic<std::size_t> count_{0};
};

// Initialised at compile time, so keys built by static initialisers elsewhere find a ready table
// whatever order those run in.
constinit KeyTexts keyTexts;

} // namespace

// Picks one of three forms for the word: the text inside it, the address of a text shared by the
// process, or the address of a text this key owns, marked by kOwnedTag. The old word is
// overwritten without being released, so it must not own anything when this is called.
void AmfKey::assign(std::string_view text) {
    std::size_t const size = text.size();
    if (size <= kInline) {
        // The size and tag take the low byte and the text starts at the next address, which counts
        // on a little-endian processor. A 3-byte text puts 6 and the tag there. The bytes left
        // over stay zero, so equal inline keys are equal words.
        std::uint64_t bits = size << 1 | kInlineTag;
        if (size > 0) std::memcpy(reinterpret_cast<char*>(&bits) + 1, text.data(), size);
        bits_ = bits;
        return;
    }
    if (char const* kept = keyTexts.find(text)) {
        bits_ = reinterpret_cast<std::uintptr_t>(kept);
        return;
    }
    // The stored length has 32 bits, and a longer text would be recorded with a wrong size.
    if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("AmfKey");
    bits_ = reinterpret_cast<std::uintptr_t>(storeKeyText(text)) | kOwnedTag;
}

// Meant for a word tagged as owned. An inline word is not an address, and a text from the table is
// shared with other keys and must stay.
void AmfKey::release() noexcept {
    ::operator delete(reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits_ & ~kOwnedTag)));
}

std::ostream& operator<<(std::ostream& out, AmfKey const& key) {
    return out << key.view();
}

// ---- construction and kind ----

Amf::Amf(Type type) : type_(TypeUndefined) {
    // setType returns at once when asked for the undefined kind the value already has, so the
    // payload word is cleared here first.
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
    // Held by a unique_ptr until the copy has succeeded: a constructor that throws does not run
    // the destructor, which would otherwise have freed the array.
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

// Copies own data of their own. A text is rebuilt from its bytes whatever form the source has, so
// the copy of a chained text becomes an inline or heap string. An array copy is allocated without
// an arena.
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
    // The source gives up its payload before ours is freed. With v = std::move(v["a"]) the source
    // is destroyed by freePayload, and would take the payload just detached with it if it still
    // had its type.
    other.type_ = TypeUndefined;
    other.val_.bits = 0;
    freePayload();
    takeBits(taken);
    // The bits now belong to this value, so the temporary must not free them when it goes.
    taken.type_ = TypeUndefined;
    return *this;
}

// Frees the payload but leaves the type and the word as they were. Each caller has to overwrite
// them before the value is read or destroyed, or the payload would be freed twice.
void Amf::freePayload() const {
    switch (type_) {
    case TypeString:
        // A text has three forms, told apart by short_: a heap std::string, a length-prefixed text
        // from the payload allocator, or the bytes in the value itself, short_ then being their
        // count and nothing needing to be freed.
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

// Asking for the kind the value already has keeps its payload, which is what lets arr() and
// byteArray() be called freely. Any other kind drops the old content and starts from zero or
// empty. The new payload is allocated before the old one is freed, so a failed allocation leaves
// the value as it was.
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

// The view points into this value or its payload, and for an inline text into the object itself,
// so it ends when the value is changed, moved or destroyed.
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

// Expects a value without a payload, since nothing is freed here. The type is set last: if the
// allocation throws, the value is still undefined and owns nothing.
void Amf::makeString(std::string_view text) const {
    if (text.size() <= kShortString) {
        // Cleared before the copy, because a text too long for text_ runs on into val_.
        val_.bits = 0;
        if (!text.empty()) std::memcpy(shortText(), text.data(), text.size());
        short_ = static_cast<std::uint8_t>(text.size());
    } else {
        val_.s = new std::string(text);
        short_ = kLongString;
    }
    type_ = TypeString;
}

// Const because reading by subscript comes through here too: a const integer 5 that is subscripted
// becomes an empty array and the 5 is lost. Use find() to look without changing the value.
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

// The language calls this form when the constructor throws after the arena form of operator new.
// Both forms of delete hand the memory back in the same way, whichever operator new made it.
void Amf::Val::Array::operator delete(void* at, Detail::AmfArena*) noexcept {
    Detail::freePayload(at);
}

// Gives out-of-range subscripts something to refer to. There is one such value for each array and
// it is reset on every call, so what is written to it is lost at the next miss, and references
// from two misses name the same value.
Amf& Amf::Val::Array::undefined() {
    if (spare)
        *spare = Amf();
    else
        spare = std::make_unique<Amf>();
    return *spare;
}

// ---- assignment of plain values ----

Amf& Amf::operator=(bool value) {
    // The kind itself carries a boolean, so there is no payload to set.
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
    // Two long texts reuse the string already allocated. Any other pairing may change the form of
    // the text, so it goes through a temporary.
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
        // Copied before our payload goes, since `bytes` may belong to a member of this array. A
        // failed allocation also leaves the value intact.
        auto* copy = new std::vector<char>(bytes);
        freePayload();
        type_ = TypeByteArray;
        val_.b = copy;
    }
    return *this;
}

// A value that is not an integer becomes 0 first, so adding 3 to the text "5" gives 3, not 8. The
// sum is taken unsigned because signed overflow is undefined: 2147483647 plus 1 wraps to
// -2147483648.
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
        // Casting a NaN or an out-of-range double to int is undefined, so NaN becomes 0 and the
        // rest is clamped before the cast. In range the fraction is dropped towards zero: -2.9
        // gives -2.
        if (std::isnan(d)) return 0;
        if (d >= 2147483647.0) return std::numeric_limits<int>::max();
        if (d <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(d);
    }
    case TypeString:
        // Leading digits count and the rest is ignored: "12abc" gives 12 and "abc" gives 0.
        // "4294967295" keeps its low 32 bits and gives -1, where a double of that size is clamped.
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
        // Texts are judged by their leading integer, so "0.5" and "true" are both false although
        // the double 0.5 is true. Arrays and byte arrays are false whatever they hold.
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
        // Four decimals are always written, so 2.5 becomes "2.5000" and smaller fractions are
        // rounded away.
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
    // Even this const form adds the key with an undefined value when it is lacking, so it can
    // allocate and change the size.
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
    // Counts on the undefined and null kinds coming first in the order of Type.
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
    // Copied before arr() or the swap touches the old content, since `keyed` may live inside it.
    // The dense part is kept.
    Keyed copy(keyed);
    arr().assoc.swap(copy);
}

// ---- dense part ----

Amf& Amf::operator[](int index) {
    Val::Array& array = arr();
    // An index outside the vector does not grow it; resize() and add() do that.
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
    // `fill` may be an element of this very vector or sit in a payload that arr() drops, so it is
    // copied before either changes. A negative count empties the vector.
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
    // With the room reserved, the moves below cannot reallocate, so no failure can stop them
    // halfway.
    mine.dense.reserve(mine.dense.size() + theirs.dense.size());
    for (Amf& element : theirs.dense) mine.dense.push_back(std::move(element));
    // Keys present on both sides keep our value: {a: 1} merged with {a: 2, b: 3} gives {a: 1, b:
    // 3}, while dense elements are appended.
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
        // Numbers, booleans, dates and null count as empty whatever their value, 5 and true
        // included.
        return true;
    }
}

// The kind survives: a text becomes "", an array or byte array loses its content and a number
// becomes 0. A boolean is its kind, so true stays true.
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

// Reads the payload by this value's own kind, so the kind has to be set beforehand and match it.
// Texts, arrays and byte arrays are copied, leaving the caller its own, and the copy is complete
// before the old content goes, as the payload may be part of it.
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
        // Dates are held in milliseconds and shown in seconds, so 1500 prints as Date(1.500).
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
    // Members stand at four spaces a level and the closing brace one level back: at level 2 that
    // is 8 and 4, which lines the brace up with the key that opened it.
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
    // Both ends of a value that is not an array must come from the same vector for their
    // comparison to be valid. It is never freed, so it also serves during the program's exit.
    static Vec const* const empty = new Vec;
    return empty->cbegin();
}

// ---- the keyed part ----

void Amf::Keyed::startBlock(std::size_t count, Detail::AmfArena* arena, AmfKey const* shared) {
    // Makes one allocation for the whole part: three members take 48 bytes of values followed by
    // their three keys. With shared keys the block holds values alone and the key array belongs
    // elsewhere. Nothing is constructed yet.
    if (count == 0) return;
    std::size_t const bytes = count * sizeof(Amf) + (shared ? 0 : count * sizeof(AmfKey));
    block_ = static_cast<Amf*>(Detail::allocPayload(bytes, arena));
    if (shared) {
        setKeys(shared);
    } else {
        lead_ = block_ + count;
        ownKeys_ = 1;
    }
}

template <class Members> void Amf::Keyed::copyIn(std::size_t count, Members const& members) {
    // Built aside and swapped in when complete, so a throw destroys just what was made. `members`
    // must come in byte order of their keys without repeats, because lookups search by halves.
    Keyed built;
    built.startBlock(count, nullptr, nullptr);
    std::size_t i = 0;
    for (auto const& [key, value] : members) {
        // Each key is made before its value, so that a throw leaves the
        // keys and values built so far in pairs.
        AmfKey own(key);
        built.emplaceBuilt(value);
        new (built.ownKey(i++, count)) AmfKey(std::move(own));
    }
    swap(built);
}

// The returned pointer is the first slot, just past the head, and headOf() steps back from it. The
// slots are raw memory, to be filled by placement new or a byte copy.
Amf::KeyedSlot* Amf::Keyed::allocIndex(std::size_t capacity, Chunk* chunks) {
    auto* head =
        static_cast<IndexHead*>(::operator new(sizeof(IndexHead) + capacity * sizeof(Slot)));
    head->chunks = chunks;
    head->capacity = capacity;
    return reinterpret_cast<Slot*>(head + 1);
}

// Frees the storage alone: the keys in the slots are not destroyed and the chunks are kept, as
// both have usually moved on to another index.
void Amf::Keyed::freeIndex(Slot* index) noexcept {
    if (index) ::operator delete(&headOf(index));
}

void Amf::Keyed::growIndex() {
    // Gives room for at least one more slot than is in use: sizes 0 and 1 get 4, and 3 gets 6.
    // Erasing also comes here to have an index at all.
    std::size_t const capacity = size_ < 2 ? 4 : std::size_t{size_} * 2;
    Slot* const index = this->index();
    Slot* grown = allocIndex(capacity, index ? headOf(index).chunks : nullptr);
    if (index) {
        // A slot is two words that own nothing apart from where they are.
        std::memcpy(static_cast<void*>(grown), static_cast<void const*>(index),
                    size_ * sizeof(Slot));
    } else {
        // The block's keys stay where they are; the index names them.
        AmfKey const* keys = this->keys();
        for (std::size_t i = 0; i < size_; ++i)
            new (grown + i) Slot{AmfKey::viewing(keys[i]), block_ + i};
    }
    freeIndex(index);
    lead_ = grown;
    indexed_ = 1;
}

template <class... Args> Amf* Amf::Keyed::emplaceChunked(Chunk*& chunks, Args&&... args) {
    if (chunks && chunks->erased) {
        void* room = chunks->erased;
        // An erased place holds the address of the next one in its own bytes, so that must be read
        // before the new value is built over it.
        void* next = *static_cast<void**>(room);
        Amf* value = new (room) Amf(std::forward<Args>(args)...);
        chunks->erased = next;
        return value;
    }
    // A chunk is added only when no erased place is left, so the list in the newest chunk covers
    // the places of all of them. Capacities go 4, 8, 16 and so on up to 1024, and chunks never
    // move, which keeps references to their values valid.
    if (!chunks || chunks->used == chunks->capacity) {
        // Small parts stay small; a large one takes few blocks.
        std::uint32_t const capacity =
            chunks ? std::min<std::uint32_t>(chunks->capacity * 2, 1024) : 4;
        auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + capacity * sizeof(Amf)));
        chunk->next = chunks;
        chunk->erased = nullptr;
        chunk->used = 0;
        chunk->capacity = capacity;
        chunks = chunk;
    }
    Amf* value = new (chunks->values() + chunks->used) Amf(std::forward<Args>(args)...);
    ++chunks->used;
    return value;
}

void Amf::Keyed::eraseChunked(Chunk* chunks, Amf* value) noexcept {
    value->~Amf();
    *reinterpret_cast<void**>(value) = chunks->erased;
    chunks->erased = value;
}

// Frees the memory without running destructors, so the values in the chunks must have been
// destroyed before.
void Amf::Keyed::freeChunks(Chunk* chunks) noexcept {
    while (chunks) {
        Chunk* next = chunks->next;
        ::operator delete(chunks);
        chunks = next;
    }
}

Amf::Keyed::Keyed(Map const& keyed) {
    copyIn(keyed.size(), keyed);
}

Amf::Keyed::Keyed(Keyed const& other) {
    copyIn(other.size_, other);
}

void Amf::Keyed::release() noexcept {
    if (Slot* index = this->index()) {
        for (std::size_t i = 0; i < size_; ++i) {
            // Values of the block are left to the loop below, which would otherwise destroy them a
            // second time. Keys go before the block, since they may be views of keys stored there.
            if (!inBlock(index[i].value)) index[i].value->~Amf();
            index[i].key.~AmfKey();
        }
        freeChunks(headOf(index).chunks);
        freeIndex(index);
    }
    if (block_) {
        AmfKey* const own = ownKeys();
        // Runs over blockSize_ rather than size_: members erased from the block keep an undefined
        // value and their key there until now.
        for (std::size_t i = blockSize_; i > 0; --i) {
            block_[i - 1].~Amf();
            if (own) own[i - 1].~AmfKey();
        }
        Detail::freePayload(block_);
    }
    lead_ = nullptr;
    block_ = nullptr;
    size_ = 0;
    blockSize_ = indexed_ = ownKeys_ = 0;
}

namespace {

// Byte-wise order of two keys. Keys are short and mostly differ in their first
// bytes, so a plain loop beats a call to memcmp.
bool keyLess(std::string_view a, std::string_view b) {
    std::size_t const n = a.size() < b.size() ? a.size() : b.size();
    char const* p = a.data();
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned so that bytes above 127 sort after ASCII. When one key begins the
        // other the shorter comes first, "ab" before "abc".
        auto x = static_cast<unsigned char>(p[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// First of the `size` keys that keyOf(i) gives whose key is not below `key`.
template <class KeyOf>
std::size_t lowerBoundOf(std::size_t size, std::string_view key, KeyOf const& keyOf) {
    // Everything before `low` is below the key and nothing from `high` on is. For "d" among a, c,
    // e the middle c moves low to 2, then e moves high to 2, and 2 is the answer. If all keys are
    // below, the result is `size`.
    std::size_t low = 0, high = size;
    while (low < high) {
        std::size_t mid = low + (high - low) / 2;
        if (keyLess(keyOf(mid).view(), key))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace

std::size_t Amf::Keyed::lowerBound(std::string_view key) const {
    if (Slot const* index = this->index()) {
        return lowerBoundOf(size_, key,
                            [index](std::size_t i) -> AmfKey const& { return index[i].key; });
    }
    AmfKey const* keys = this->keys();
    return lowerBoundOf(size_, key, [keys](std::size_t i) -> AmfKey const& { return keys[i]; });
}

Amf* Amf::Keyed::find(std::string_view key) const {
    std::size_t i = lowerBound(key);
    // The position can be one past the end, so it is checked before the key there is read.
    if (i == size_ || keyAt(i).view() != key) return nullptr;
    return valueAt(i);
}

Amf& Amf::Keyed::operator[](std::string_view key) {
    // Keys usually come in order: appending needs one comparison.
    std::size_t i = size_ == 0 || keyAt(size_ - 1).view() < key ? size_ : lowerBound(key);
    if (i < size_ && keyAt(i).view() == key) return *valueAt(i);
    // The key and room in the index first, so that a failed allocation
    // leaves the part as it was.
    AmfKey own(key);
    // The block has no room for new members, so the first insertion switches the part to an index
    // even if the block is all it had.
    if (!indexed_ || size_ == headOf(index()).capacity) growIndex();
    Slot* const index = this->index();
    Amf* value = emplaceChunked(headOf(index).chunks);
    // Nothing from here on can fail. Slots move as raw bytes, so the one at i still holds the bits
    // of a key that now lives at i + 1; the new slot is built over it, since assigning would
    // release that key.
    std::memmove(static_cast<void*>(index + i + 1), static_cast<void const*>(index + i),
                 (size_ - i) * sizeof(Slot));
    new (index + i) Slot{std::move(own), value};
    ++size_;
    return *value;
}

bool Amf::Keyed::erase(std::string_view key) {
    std::size_t i = lowerBound(key);
    if (i == size_ || keyAt(i).view() != key) return false;
    // Done before anything is removed, so a failed allocation leaves the member in place.
    if (!indexed_) growIndex();
    Slot* const index = this->index();
    Amf* value = index[i].value;
    // The key is destroyed first because the move writes over it as raw bytes. Erasing position 1
    // of 4 then moves 4 - 1 - 1 = 2 slots down.
    index[i].key.~AmfKey();
    std::memmove(static_cast<void*>(index + i), static_cast<void const*>(index + i + 1),
                 (size_ - i - 1) * sizeof(Slot));
    --size_;
    if (inBlock(value))
        *value = Amf(); // the block keeps its room until it goes
    else
        eraseChunked(headOf(index).chunks, value);
    return true;
}

void Amf::Keyed::mergeLacking(Keyed&& other) {
    if (other.size_ == 0) return;
    // Room for the case where no key is shared. The sum is taken in size_t, as two 32-bit sizes
    // could overflow.
    std::size_t const capacity = std::size_t{size_} + other.size_;
    Slot* const index = this->index();
    // The new index takes over our chunk list, so values from the other part join our own chunks.
    // The old index keeps its slots and stays in use for lookups until the end.
    Slot* merged = allocIndex(capacity, index ? headOf(index).chunks : nullptr);
    Chunk*& chunks = headOf(merged).chunks;
    std::size_t count = 0;
    std::size_t i = 0, j = 0;
    while (i < size_ || j < other.size_) {
        bool const theirs = j < other.size_;
        // Walks both sorted parts side by side, taking the smaller key: below or equal to 0 takes
        // ours, above 0 theirs, and a part that has run out yields to the other. On a tie the
        // other's member is skipped, so a, c merged with b, c gives a, b and our c.
        int order = !theirs ? -1 : i == size_ ? 1 : keyAt(i).compare(other.keyAt(j).view());
        if (order <= 0) {
            // Ours move over as they are: a slot of the index bit for bit
            // (the old index is freed without its keys), a member of the
            // block as a view of its key.
            if (index)
                std::memcpy(static_cast<void*>(merged + count), static_cast<void const*>(index + i),
                            sizeof(Slot));
            else
                new (merged + count) Slot{AmfKey::viewing(keys()[i]), block_ + i};
            ++count;
            ++i;
            if (order == 0) ++j;
            continue;
        }
        try {
            AmfKey key(other.keyAt(j));
            Amf* value = emplaceChunked(chunks, std::move(*other.valueAt(j)));
            new (merged + count) Slot{std::move(key), value};
            ++count;
            ++j;
        } catch (...) {
            // The part keeps its old index and drops what was built here: its
            // own members keep their order in `merged`, the others are new.
            std::size_t own = 0;
            for (std::size_t k = 0; k < count; ++k) {
                // Our members entered `merged` in their old order, so comparing with the next of
                // ours is enough to tell them from those added here.
                if (own < size_ && merged[k].value == valueAt(own)) {
                    ++own;
                } else {
                    merged[k].key.~AmfKey();
                    eraseChunked(chunks, merged[k].value);
                }
            }
            // New chunks may have been put in front of the list, so the old index is given its new
            // head. Without an old index all the chunks were made here and their values are
            // destroyed by now.
            if (index)
                headOf(index).chunks = chunks;
            else
                freeChunks(chunks);
            freeIndex(merged);
            throw;
        }
    }
    // Our keys live on in `merged`, copied bit for bit, so only the old storage goes.
    freeIndex(index);
    lead_ = merged;
    indexed_ = 1;
    size_ = static_cast<std::uint32_t>(count);
}

} // namespace core
