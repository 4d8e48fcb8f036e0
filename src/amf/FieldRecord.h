// Field maps: most records built from server messages and data files keep
// their fields not as members but in a map from a small field number to a
// dynamically typed value. Readers ask by number and type and get the type's
// default for an absent field; a stored field of another type is a programming
// error and throws boost::bad_any_cast. The map is one sorted block of fields,
// each holding its value in place when it is small.
//
// A record declares its fields once, as an X-macro list of
//     F(number, "wire key", Type)
// rows (Type is boost::optional<U> for a field whose absence matters), and
// MORVIK_FIELDS(LIST) inside a class derived from FieldMap expands it into the
// constructor's reads (readFields_), typed reads by number (get<N>, set<N>)
// or by wire key (get<"key">, see FieldKey.h) and the table kFields that
// tests compare with the wire format. Numbers run from 0 without gaps, in
// list order; the compiler checks that.
//
// A record is built and read by one thread at a time; the process-wide
// defaults are built once (thread-safe statics) and never change.
#pragma once

#include "amf/AmfConvert.h"
#include "amf/FieldKey.h"

#include <boost/any.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Morvik::MakeAmf::Detail {

// One field's value, of any type: held in place when small (numbers, texts,
// values, optionals, lists), else behind one pointer. A copy is deep.
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(FieldValue const& other) : ops_(other.ops_) {
        if (ops_) ops_->copy(buffer_, other.buffer_);
    }
    FieldValue(FieldValue&& other) noexcept : ops_(other.ops_) {
        if (ops_) ops_->move(buffer_, other.buffer_);
        other.ops_ = nullptr;
    }
    FieldValue& operator=(FieldValue const& other) {
        if (this != &other) {
            FieldValue copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    FieldValue& operator=(FieldValue&& other) noexcept {
        if (this != &other) {
            reset();
            if (other.ops_) other.ops_->move(buffer_, other.buffer_);
            ops_ = other.ops_;
            other.ops_ = nullptr;
        }
        return *this;
    }
    ~FieldValue() { reset(); }

    template <class T, class... Args> void emplace(Args&&... args) {
        reset();
        if constexpr (kInPlace<T>)
            new (buffer_) T(std::forward<Args>(args)...);
        else
            *reinterpret_cast<Box<T>**>(buffer_) = new Box<T>(std::forward<Args>(args)...);
        ops_ = &kOps<T>;
    }

    bool empty() const { return ops_ == nullptr; }
    // The value when it is a T, else null.
    template <class T> T const* get() const {
        if (!ops_ || (ops_ != &kOps<T> && ops_->type != typeid(T))) return nullptr;
        if constexpr (kInPlace<T>)
            return std::launder(reinterpret_cast<T const*>(buffer_));
        else
            return &(*reinterpret_cast<Box<T>* const*>(buffer_))->value;
    }
    template <class T> T* get() {
        return const_cast<T*>(static_cast<FieldValue const&>(*this).get<T>());
    }

private:
    static constexpr std::size_t kSize = 32;

    // A value too large to stay in place; holding it in a box of its exact
    // type deletes it as that type.
    template <class T> struct Box {
        template <class... Args>
        explicit Box(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };

    struct Ops {
        std::type_info const& type;
        void (*copy)(void* to, void const* from);
        void (*move)(void* to, void* from) noexcept; // leaves `from` destroyed
        void (*destroy)(void* at) noexcept;
    };

    template <class T>
    static constexpr bool
        kInPlace = sizeof(T) <= kSize &&
                   alignof(T) <= alignof(void*) && std::is_nothrow_move_constructible_v<T>;

    template <class T> static void copyOf(void* to, void const* from) {
        if constexpr (kInPlace<T>)
            new (to) T(*std::launder(static_cast<T const*>(from)));
        else
            *static_cast<Box<T>**>(to) = new Box<T>((*static_cast<Box<T>* const*>(from))->value);
    }
    template <class T> static void moveOf(void* to, void* from) noexcept {
        if constexpr (kInPlace<T>) {
            T* source = std::launder(static_cast<T*>(from));
            new (to) T(std::move(*source));
            source->~T();
        } else {
            *static_cast<Box<T>**>(to) = *static_cast<Box<T>**>(from);
        }
    }
    template <class T> static void destroyOf(void* at) noexcept {
        if constexpr (kInPlace<T>)
            std::launder(static_cast<T*>(at))->~T();
        else
            delete *static_cast<Box<T>**>(at);
    }
    template <class T> static constexpr Ops kOps{typeid(T), &copyOf<T>, &moveOf<T>, &destroyOf<T>};

    void reset() noexcept {
        if (ops_) ops_->destroy(buffer_);
        ops_ = nullptr;
    }

    Ops const* ops_ = nullptr;
    alignas(void*) unsigned char buffer_[kSize];
};

// The fields of one record, by number, in ascending order of numbers: a small
// sorted array, so a record costs one block however many fields it has.
class FieldMap {
public:
    bool empty() const { return slots_.empty(); }
    std::size_t size() const { return slots_.size(); }
    std::size_t count(unsigned char number) const { return value(number) ? 1 : 0; }

    // A field as iteration gives it: number and value.
    struct Slot {
        FieldValue value;
        unsigned char number;
    };
    using const_iterator = std::vector<Slot>::const_iterator;
    const_iterator begin() const { return slots_.begin(); }
    const_iterator end() const { return slots_.end(); }
    const_iterator find(unsigned char number) const {
        auto it = lowerBound(number);
        return it != slots_.end() && it->number == number ? it : slots_.end();
    }

    // The value under `number`, or null.
    FieldValue const* value(unsigned char number) const {
        auto it = lowerBound(number);
        return it != slots_.end() && it->number == number ? &it->value : nullptr;
    }
    // The value under `number`, inserted empty when missing.
    FieldValue& operator[](unsigned char number) {
        auto it = lowerBound(number);
        if (it == slots_.end() || it->number != number)
            it = slots_.insert(it, Slot{FieldValue(), number});
        return it->value;
    }
    bool erase(unsigned char number) {
        auto it = lowerBound(number);
        if (it == slots_.end() || it->number != number) return false;
        slots_.erase(it);
        return true;
    }
    // The value under `number`, inserted empty after the last field: a record
    // filled in number order takes no search and moves no field. A number
    // not above the last goes where it belongs, as operator[].
    // The loops that fill a record from its bytes call it once per field:
    // the usual case stays inline, the rest is a call.
    FieldValue& append(unsigned char number) {
        if (!slots_.empty() && slots_.back().number >= number) [[unlikely]]
            return insertAt(number);
        Slot& slot = slots_.emplace_back();
        slot.number = number;
        return slot.value;
    }
    void clear() { slots_.clear(); }
    // Room for `count` fields; a record reading its message reserves its list.
    void reserve(std::size_t count) { slots_.reserve(count); }
    void shrinkToFit() {
        if (slots_.capacity() > slots_.size()) slots_.shrink_to_fit();
    }

private:
    [[gnu::noinline]] FieldValue& insertAt(unsigned char number) { return (*this)[number]; }
    std::vector<Slot>::const_iterator lowerBound(unsigned char number) const {
        // Fields are read in number order: the last one is the usual answer.
        if (slots_.empty() || slots_.back().number < number) return slots_.end();
        return std::lower_bound(slots_.begin(), slots_.end(), number,
                                [](Slot const& slot, unsigned char n) { return slot.number < n; });
    }
    std::vector<Slot>::iterator lowerBound(unsigned char number) {
        auto it = static_cast<FieldMap const&>(*this).lowerBound(number);
        return slots_.begin() + (it - slots_.cbegin());
    }

    std::vector<Slot> slots_;
};

// One row of a record's field list, for table tests and diagnostics.
struct FieldInfo {
    int number;
    char const* key;
    bool optional;
};

template <std::size_t N> constexpr bool numberedInOrder(FieldInfo const (&fields)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (fields[i].number != static_cast<int>(i)) return false;
    return true;
}

// The rows of a field list in byte-wise order of their keys, so a record reads
// its message in one walk along the message's keys (which are in that order)
// rather than with a search per field.
template <std::size_t N> struct KeyOrder {
    std::string_view key[N];
    std::uint64_t prefix[N]; // keyPrefix of each key
    unsigned char number[N];
};

// The first 8 bytes of a key as a big-endian word, zero-padded: two keys whose
// words differ are in the order of their words.
constexpr std::uint64_t keyPrefix(std::string_view key) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little &&
        key.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, key.data(), 8);
        return __builtin_bswap64(word);
    }
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i)
        word = word << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return word;
}

template <std::size_t N> constexpr KeyOrder<N> keyOrder(FieldInfo const (&fields)[N]) {
    KeyOrder<N> order{};
    for (std::size_t i = 0; i < N; ++i) {
        std::string_view key(fields[i].key);
        std::size_t at = i;
        // char_traits<char> compares as unsigned char: the keyed part's order.
        for (; at > 0 && key < order.key[at - 1]; --at) {
            order.key[at] = order.key[at - 1];
            order.number[at] = order.number[at - 1];
        }
        order.key[at] = key;
        order.number[at] = static_cast<unsigned char>(fields[i].number);
    }
    for (std::size_t i = 0; i < N; ++i) order.prefix[i] = keyPrefix(order.key[i]);
    return order;
}

// Byte-wise order of two keys, below, equal or above 0. Keys are short and
// mostly differ early: a plain loop beats a call to memcmp.
inline int compareKeys(std::string_view a, std::string_view b) {
    std::size_t const n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Finds, for each row, the value `amf` holds under its key when that value is
// neither undefined nor null; `found` is indexed by field number. Gives how
// many rows found one.
template <std::size_t N>
std::size_t findFields(core::Amf const& amf, KeyOrder<N> const& order,
                       core::Amf const* (&found)[N]) {
    std::size_t count = 0;
    auto it = amf.begin();
    auto const end = amf.end();
    if (it == end) return 0;
    std::uint64_t prefix = keyPrefix(it->first);
    for (std::size_t row = 0; row < N; ++row) {
        int compared;
        for (;;) {
            // Most keys differ in their first 8 bytes: one word comparison.
            compared = prefix < order.prefix[row]   ? -1
                       : prefix > order.prefix[row] ? 1
                                                    : compareKeys(it->first, order.key[row]);
            if (compared >= 0) break;
            if (++it == end) return count;
            prefix = keyPrefix(it->first);
        }
        // A key two rows share is met by both: the walk stays on it.
        if (compared == 0 && it->second.type() > core::Amf::TypeNull) {
            found[order.number[row]] = &it->second;
            ++count;
        }
    }
    return count;
}

// int, bool and double are read by value, everything else by const reference.
template <class T>
using ReadOf = std::conditional_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, T const, T const&>;
// What getValue<ReadOf<T>> returns.
template <class T>
using ReadResult = std::conditional_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, T, T const&>;

template <class V> V makeDefault_() {
    // A record without a default constructor (HMState) is built from undefined.
    if constexpr (std::is_default_constructible_v<V>)
        return V{};
    else
        return V(core::Amf());
}

// The process-wide default of a type: "", an empty record, map or optional, 0.
template <class R> std::remove_cvref_t<R> const& getDefaultValue() {
    using V = std::remove_cvref_t<R>;
    static V const value = makeDefault_<V>();
    return value;
}

// Stores the value under `key` converted to T when it is present and neither
// undefined nor null; the first value stored under a number stays.
template <class T>
void maybeInsert(FieldMap& map, core::Amf const& amf, unsigned char number, std::string_view key) {
    core::Amf const* value = findPresent(amf, key);
    if (value == nullptr || map.value(number) != nullptr) return;
    map[number].emplace<T>(fromAmf<T>(*value));
}

// Stores `value` converted to T when there is one; the first value stored
// under a number stays.
template <class T> void storeFound(FieldMap& map, core::Amf const* value, unsigned char number) {
    if (value == nullptr || map.value(number) != nullptr) return;
    map[number].emplace<T>(fromAmf<T>(*value));
}

// The same, storing an engaged boost::optional<T>.
template <class T>
void maybeInsertOptional(FieldMap& map, core::Amf const& amf, unsigned char number,
                         std::string_view key) {
    maybeInsert<boost::optional<T>>(map, amf, number, key);
}

// getValue<int const>(map, n) gives the value or 0; getValue<T const&>(map, n)
// a reference to the stored value or to the type's default. A field stored
// with another type throws boost::bad_any_cast.
template <class R>
std::conditional_t<std::is_reference_v<R>, R, std::remove_cv_t<R>> getValue(FieldMap const& map,
                                                                            unsigned char number) {
    using V = std::remove_cvref_t<R>;
    FieldValue const* field = map.value(number);
    if (field == nullptr) {
        if constexpr (std::is_reference_v<R>)
            return getDefaultValue<V const&>();
        else
            return V{};
    }
    V const* stored = field->get<V>();
    if (stored == nullptr) throw boost::bad_any_cast();
    return *stored;
}

// A modifiable reference to a stored field. For an absent number an empty
// entry is left behind and boost::bad_any_cast thrown: the caller must know
// the field is there.
template <class R> std::remove_cvref_t<R>& getMutableValue(FieldMap& map, unsigned char number) {
    auto* stored = map[number].get<std::remove_cvref_t<R>>();
    if (stored == nullptr) throw boost::bad_any_cast();
    return *stored;
}

// Stores T made from `value`, replacing what was there. A core::Amf argument
// is converted by the field rule (a record or map is built from it).
template <class T, class U> void setValue(FieldMap& map, unsigned char number, U&& value) {
    // Built before it goes in: `value` may be read from this very map.
    FieldValue fresh;
    if constexpr (std::is_same_v<std::remove_cvref_t<U>, core::Amf>)
        fresh.emplace<T>(fromAmf<T>(value));
    else
        fresh.emplace<T>(T(std::forward<U>(value)));
    map[number] = std::move(fresh);
}

} // namespace Morvik::MakeAmf::Detail

// ---- the declarative list, expanded ----

#define MORVIK_FIELD_TYPE_(number, key, ...)                                                       \
    static __VA_ARGS__ fieldType_(std::integral_constant<int, number>);
#define MORVIK_FIELD_INFO_(number, key, ...)                                                       \
    ::Morvik::MakeAmf::Detail::FieldInfo{                                                          \
        number, key, ::Morvik::MakeAmf::Detail::IsOptional<__VA_ARGS__>::value},
#define MORVIK_FIELD_STORE_(number, key, ...)                                                      \
    ::Morvik::MakeAmf::Detail::storeFound<__VA_ARGS__>(*this, found[number], number);

// Inside a class derived from Morvik::MakeAmf::Detail::FieldMap. Leaves the
// access at public. readFields_ is a template so that the code of every field
// type (maps, optionals, nested records) is compiled only in the files that
// read the record, not in every file that sees the class. The type
// declarations are public: clang 14 checks access to them where FieldType is
// used (the field tables), not where the alias is declared.
#define MORVIK_FIELDS(LIST)                                                                        \
public:                                                                                            \
    LIST(MORVIK_FIELD_TYPE_)                                                                       \
    static constexpr ::Morvik::MakeAmf::Detail::FieldInfo kFields[] = {LIST(MORVIK_FIELD_INFO_)};  \
    static_assert(::Morvik::MakeAmf::Detail::numberedInOrder(kFields),                             \
                  "field numbers must run from 0 in list order");                                  \
    template <int N> using FieldType = decltype(fieldType_(std::integral_constant<int, N>{}));     \
    template <int N> using ReadType = ::Morvik::MakeAmf::Detail::ReadResult<FieldType<N>>;         \
    template <int N> ReadType<N> get() const {                                                     \
        return ::Morvik::MakeAmf::Detail::getValue<                                                \
            ::Morvik::MakeAmf::Detail::ReadOf<FieldType<N>>>(*this, N);                            \
    }                                                                                              \
    template <::Morvik::MakeAmf::Detail::FieldKey K>                                               \
    requires(::Morvik::MakeAmf::Detail::fieldKeyKnown(kFields, K) &&                               \
             ::Morvik::MakeAmf::Detail::fieldKeyUnambiguous(kFields, K)) decltype(auto)            \
    get() const {                                                                                  \
        return get<::Morvik::MakeAmf::Detail::fieldNumberOfKey(kFields, K)>();                     \
    }                                                                                              \
    template <int N, class U> void set(U&& value) {                                                \
        ::Morvik::MakeAmf::Detail::setValue<FieldType<N>>(*this, N, std::forward<U>(value));       \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    template <class Value = ::core::Amf> void readFields_(Value const& amf) {                      \
        if (!amf.isArray()) return;                                                                \
        static constexpr auto order = ::Morvik::MakeAmf::Detail::keyOrder(kFields);                \
        Value const* found[std::size(kFields)] = {};                                               \
        std::size_t const count = ::Morvik::MakeAmf::Detail::findFields(amf, order, found);        \
        if (count == 0) return;                                                                    \
        this->reserve(this->size() + count);                                                       \
        LIST(MORVIK_FIELD_STORE_)                                                                  \
    }                                                                                              \
                                                                                                   \
public:
