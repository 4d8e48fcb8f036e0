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

// The fields of one record, by number, in ascending order of numbers: one
// block however many fields it has, the numbers side by side at its front and
// the values after them, so a field costs its value and one byte. A map
// costs one pointer.
class FieldMap {
public:
    FieldMap() = default;
    FieldMap(FieldMap const& other);
    FieldMap(FieldMap&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    FieldMap& operator=(FieldMap const& other) {
        if (this != &other) {
            FieldMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    FieldMap& operator=(FieldMap&& other) noexcept {
        if (this != &other) {
            release();
            block_ = other.block_;
            other.block_ = nullptr;
        }
        return *this;
    }
    ~FieldMap() { release(); }

    bool empty() const { return size() == 0; }
    std::size_t size() const { return block_ ? block_->size : 0; }
    std::size_t count(unsigned char number) const { return value(number) ? 1 : 0; }

    // A field as iteration gives it: number and value.
    struct Slot {
        FieldValue const& value;
        unsigned char number;
    };
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Slot;
        using difference_type = std::ptrdiff_t;
        using reference = Slot;
        struct pointer {
            Slot slot;
            Slot const* operator->() const { return &slot; }
        };
        const_iterator() = default;
        Slot operator*() const { return Slot{map_->valueAt(at_), map_->numberAt(at_)}; }
        pointer operator->() const { return pointer{**this}; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const_iterator const& other) const { return at_ == other.at_; }

    private:
        friend class FieldMap;
        const_iterator(FieldMap const* map, std::size_t at) : map_(map), at_(at) {}
        FieldMap const* map_ = nullptr;
        std::size_t at_ = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator find(unsigned char number) const {
        std::size_t const at = lowerBound(number);
        return at < size() && numberAt(at) == number ? const_iterator(this, at) : end();
    }

    // The value under `number`, or null.
    FieldValue const* value(unsigned char number) const {
        std::size_t const at = lowerBound(number);
        return at < size() && numberAt(at) == number ? &valueAt(at) : nullptr;
    }
    // The value under `number`, inserted empty when missing.
    FieldValue& operator[](unsigned char number) {
        std::size_t const at = lowerBound(number);
        if (at < size() && numberAt(at) == number) return valueAt(at);
        return insertAt(at, number);
    }
    bool erase(unsigned char number);
    // The value under `number`, inserted empty after the last field: a record
    // filled in number order takes no search and moves no field. A number
    // not above the last goes where it belongs, as operator[].
    // The loops that fill a record from its bytes call it once per field:
    // the usual case stays inline, the rest is a call.
    [[gnu::always_inline]] FieldValue& append(unsigned char number) {
        Block* const block = block_;
        if (block && block->size < block->capacity &&
            (block->size == 0 || numbers(block)[block->size - 1] < number)) [[likely]] {
            std::size_t const at = block->size++;
            numbers(block)[at] = number;
            return *new (&values(block)[at]) FieldValue();
        }
        return appendSlow(number);
    }
    void clear() noexcept;
    // Room for `count` fields; a record reading its message reserves its list.
    void reserve(std::size_t count) {
        if (count > capacity()) regrow(count);
    }
    void shrinkToFit() {
        if (capacity() > size()) regrow(size());
    }

private:
    // The block: this header, the numbers (capacity bytes, rounded up to
    // whole words), then the values, of which the first `size` are made.
    struct Block {
        std::uint32_t size;
        std::uint32_t capacity;
    };
    static_assert(alignof(FieldValue) <= 8 && sizeof(Block) == 8);
    static constexpr std::size_t numbersRoom(std::size_t capacity) {
        return (capacity + 7) / 8 * 8;
    }
    static unsigned char* numbers(Block* block) {
        return reinterpret_cast<unsigned char*>(block + 1);
    }
    static unsigned char const* numbers(Block const* block) {
        return reinterpret_cast<unsigned char const*>(block + 1);
    }
    static FieldValue* values(Block* block) {
        return std::launder(
            reinterpret_cast<FieldValue*>(numbers(block) + numbersRoom(block->capacity)));
    }
    static FieldValue const* values(Block const* block) {
        return std::launder(
            reinterpret_cast<FieldValue const*>(numbers(block) + numbersRoom(block->capacity)));
    }
    std::size_t capacity() const { return block_ ? block_->capacity : 0; }
    unsigned char numberAt(std::size_t at) const { return numbers(block_)[at]; }
    FieldValue const& valueAt(std::size_t at) const { return values(block_)[at]; }
    FieldValue& valueAt(std::size_t at) { return values(block_)[at]; }

    // The first place whose number is not below `number`.
    std::size_t lowerBound(unsigned char number) const {
        std::size_t const count = size();
        // Fields are read in number order: the last one is the usual answer.
        if (count == 0 || numberAt(count - 1) < number) return count;
        unsigned char const* first = numbers(block_);
        return static_cast<std::size_t>(std::lower_bound(first, first + count, number) - first);
    }
    static Block* allocate(std::size_t capacity);
    // Moves the fields into a block of room for `capacity` (at least size()).
    void regrow(std::size_t capacity);
    FieldValue& insertAt(std::size_t at, unsigned char number);
    [[gnu::noinline]] FieldValue& appendSlow(unsigned char number) {
        return insertAt(lowerBound(number), number);
    }
    void release() noexcept;

    Block* block_ = nullptr;
};

inline FieldMap::Block* FieldMap::allocate(std::size_t capacity) {
    std::size_t const bytes = sizeof(Block) + numbersRoom(capacity) + capacity * sizeof(FieldValue);
    auto* block = static_cast<Block*>(::operator new(bytes));
    block->size = 0;
    block->capacity = static_cast<std::uint32_t>(capacity);
    return block;
}

inline void FieldMap::release() noexcept {
    if (!block_) return;
    clear();
    ::operator delete(block_);
    block_ = nullptr;
}

inline FieldMap::FieldMap(FieldMap const& other) {
    std::size_t const count = other.size();
    if (count == 0) return;
    Block* const block = allocate(count);
    FieldValue* const to = values(block);
    FieldValue const* const from = values(other.block_);
    try {
        for (std::size_t i = 0; i < count; ++i) {
            new (&to[i]) FieldValue(from[i]);
            block->size = static_cast<std::uint32_t>(i + 1);
        }
    } catch (...) {
        for (std::size_t i = 0; i < block->size; ++i) to[i].~FieldValue();
        ::operator delete(block);
        throw;
    }
    std::memcpy(numbers(block), numbers(other.block_), count);
    block_ = block;
}

inline void FieldMap::regrow(std::size_t capacity) {
    std::size_t const count = size();
    if (capacity == 0) {
        release();
        return;
    }
    Block* const block = allocate(capacity);
    if (block_) {
        FieldValue* const from = values(block_);
        FieldValue* const to = values(block);
        for (std::size_t i = 0; i < count; ++i) {
            new (&to[i]) FieldValue(std::move(from[i]));
            from[i].~FieldValue();
        }
        std::memcpy(numbers(block), numbers(block_), count);
        ::operator delete(block_);
    }
    block->size = static_cast<std::uint32_t>(count);
    block_ = block;
}

inline FieldValue& FieldMap::insertAt(std::size_t at, unsigned char number) {
    std::size_t const count = size();
    if (count == capacity()) regrow(count == 0 ? 1 : 2 * count);
    FieldValue* const slots = values(block_);
    unsigned char* const keys = numbers(block_);
    if (at < count) {
        new (&slots[count]) FieldValue(std::move(slots[count - 1]));
        for (std::size_t i = count - 1; i > at; --i) slots[i] = std::move(slots[i - 1]);
        slots[at] = FieldValue();
        std::memmove(keys + at + 1, keys + at, count - at);
    } else {
        new (&slots[at]) FieldValue();
    }
    keys[at] = number;
    block_->size = static_cast<std::uint32_t>(count + 1);
    return slots[at];
}

inline bool FieldMap::erase(unsigned char number) {
    std::size_t const at = lowerBound(number);
    std::size_t const count = size();
    if (at >= count || numberAt(at) != number) return false;
    FieldValue* const slots = values(block_);
    unsigned char* const keys = numbers(block_);
    for (std::size_t i = at; i + 1 < count; ++i) slots[i] = std::move(slots[i + 1]);
    slots[count - 1].~FieldValue();
    std::memmove(keys + at, keys + at + 1, count - at - 1);
    block_->size = static_cast<std::uint32_t>(count - 1);
    return true;
}

inline void FieldMap::clear() noexcept {
    if (!block_) return;
    FieldValue* const at = values(block_);
    for (std::size_t i = 0, n = block_->size; i < n; ++i) at[i].~FieldValue();
    block_->size = 0;
}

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
