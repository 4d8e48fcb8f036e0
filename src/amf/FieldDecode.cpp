#include "amf/FieldDecode.h"

#include "amf/AmfReaderSteps.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace Morvik::MakeAmf::Detail {

namespace {

// Room on the stack for the values of a record of up to kRoom fields; a
// larger list takes it from the heap.
constexpr std::size_t kRoom = 96;

// Rows are fewer than 0xFFFF (readRecord checks).
using Member = std::uint16_t;

struct Whole {
    alignas(core::Amf) unsigned char bytes[sizeof(core::Amf)];
};

// Room for the values of a record of up to kRoom fields, on the stack, where
// the loops reach each array at a fixed place rather than through a pointer
// kept beside them.
struct OwnRoom {
    explicit OwnRoom(std::size_t) {}
    WireValue* value() { return reinterpret_cast<WireValue*>(value_); }
    WireValue const* value() const { return reinterpret_cast<WireValue const*>(value_); }
    Member* member() { return member_; }
    Member const* member() const { return member_; }
    std::uint64_t* given() { return given_; }
    std::uint64_t const* given() const { return given_; }
    Whole* whole() { return whole_; }

    // Written before read (given_ says which), so left uninitialised.
    alignas(WireValue) unsigned char value_[kRoom * sizeof(WireValue)];
    Member member_[kRoom];
    std::uint64_t given_[(kRoom + 63) / 64];
    Whole whole_[kRoom];
};

// The same from the heap, for a longer list.
struct HeapRoom {
    explicit HeapRoom(std::size_t rows)
        : value_(rows), member_(rows), given_((rows + 63) / 64),
          whole_(std::make_unique<Whole[]>(rows)) {}
    WireValue* value() { return value_.data(); }
    WireValue const* value() const { return value_.data(); }
    Member* member() { return member_.data(); }
    Member const* member() const { return member_.data(); }
    std::uint64_t* given() { return given_.data(); }
    std::uint64_t const* given() const { return given_.data(); }
    Whole* whole() { return whole_.get(); }

    std::vector<WireValue> value_;
    std::vector<Member> member_;
    std::vector<std::uint64_t> given_;
    std::unique_ptr<Whole[]> whole_;
};

// The values a record's members gave, in the order they were read, and for
// each field number the member that gave it, until they go into the map in
// number order (so the map's array is filled from the front); the set of
// numbers given, and the values read whole that they point at. A member is
// read straight into its place here: a value built on the stack and copied
// in would be loaded back as whole words right after its parts were stored
// one by one, which stalls the load on every field.
template <class Room> class Found {
    static_assert(std::is_trivially_copyable_v<WireValue> &&
                  std::is_trivially_destructible_v<WireValue>);

public:
    explicit Found(std::size_t rows) : room_(rows), words_((rows + 63) / 64) {
        std::fill(room_.given(), room_.given() + words_, std::uint64_t{0});
    }
    Found(Found const&) = delete;
    Found& operator=(Found const&) = delete;
    ~Found() { clearWhole(); }

    // The place of the next member's value, read or not yet given to any
    // field; keep() makes it the member's for good. At most one member per
    // row is kept: each key is met once.
    // Only what every read looks at is set: the plain value's number or text
    // is read only when its type says it is there.
    WireValue& next() {
        WireValue& wire = *std::launder(&room_.value()[members_]);
        wire.plain.type = core::Amf::TypeUndefined;
        wire.amf = nullptr;
        wire.built = nullptr;
        wire.bytes = {};
        return wire;
    }
    void keep() { ++members_; }
    // Gives the member last kept to field `number`.
    void give(std::size_t number) {
        room_.member()[number] = static_cast<Member>(members_ - 1);
        room_.given()[number / 64] |= std::uint64_t{1} << (number % 64);
    }
    // How many fields were given.
    std::size_t count() const {
        std::size_t given = 0;
        for (std::size_t w = 0; w < words_; ++w)
            given += static_cast<std::size_t>(std::popcount(room_.given()[w]));
        return given;
    }
    // Calls store(number, wire) for each field given, in number order.
    template <class Store> void each(Store&& store) const {
        for (std::size_t w = 0; w < words_; ++w)
            for (std::uint64_t bits = room_.given()[w]; bits != 0; bits &= bits - 1) {
                std::size_t const number =
                    w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                store(number, *std::launder(&room_.value()[room_.member()[number]]));
            }
    }

    // At most one per row: each key is met once.
    core::Amf& addWhole() { return *new (room_.whole()[wholeCount_++].bytes) core::Amf(); }
    void clearWhole() {
        for (std::size_t i = 0; i < wholeCount_; ++i)
            std::launder(reinterpret_cast<core::Amf*>(room_.whole()[i].bytes))->~Amf();
        wholeCount_ = 0;
    }
    // Room for a field built from the bytes, or null when all is taken (the
    // value is then decoded whole).
    FieldValue* addBuilt() { return builtCount_ < kBuilt ? &built_[builtCount_++] : nullptr; }
    void dropBuilt() { built_[--builtCount_] = FieldValue(); }

private:
    Room room_;
    std::size_t words_;
    std::size_t members_ = 0;
    std::size_t wholeCount_ = 0;
    // Records hold one or two maps; more are decoded whole.
    static constexpr std::size_t kBuilt = 4;
    FieldValue built_[kBuilt];
    std::size_t builtCount_ = 0;
};

// The first row whose key is `key`, or table.rows when none is.
std::size_t findRow(FieldTable const& table, std::string_view key) {
    std::uint64_t const prefix = keyPrefix(key);
    std::size_t low = 0, high = table.rows;
    while (low < high) {
        std::size_t const mid = low + (high - low) / 2;
        int const compared = prefix < table.prefix[mid]   ? -1
                             : prefix > table.prefix[mid] ? 1
                                                          : compareKeys(key, table.key[mid]);
        if (compared > 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low < table.rows && compareKeys(key, table.key[low]) == 0 ? low : table.rows;
}

// Stores a plain value of the field's own type, as storeWire would; false,
// with nothing stored, for any other (converted by the field's store).
[[gnu::always_inline]] inline bool storePlain(FieldMap& map, unsigned char number, PlainKind kind,
                                              core::AmfReader::Plain const& plain) {
    using core::Amf;
    switch (kind) {
    case PlainKind::Int:
        if (plain.type != Amf::TypeInteger) return false;
        map.append(number).emplace<int>(plain.integer);
        return true;
    case PlainKind::Bool:
        if (plain.type != Amf::TypeTrue && plain.type != Amf::TypeFalse) return false;
        map.append(number).emplace<bool>(plain.type == Amf::TypeTrue);
        return true;
    case PlainKind::Double:
        // An integer reads as the double it is, as the value's conversion
        // gives it.
        if (plain.type == Amf::TypeInteger) {
            map.append(number).emplace<double>(plain.integer);
            return true;
        }
        if (plain.type != Amf::TypeDouble) return false;
        map.append(number).emplace<double>(plain.number);
        return true;
    case PlainKind::Text:
        if (plain.type != Amf::TypeString) return false;
        map.append(number).emplace<std::string>(plain.text);
        return true;
    default:
        return false;
    }
}

// Stores the field of a value read whole that the table builds once per
// bytes: a copy of the one built before from the same bytes, else the one
// built now, which is kept for the records after.
void storeOnce(FieldMap& map, unsigned char number, WireValue const& wire, StoreField store,
               BuiltOnce& built) {
    if (FieldValue const* known = built.find(number, wire.bytes)) {
        map.append(number) = *known;
        return;
    }
    store(map, number, wire);
    if (FieldValue const* made = map.value(number)) built.remember(number, wire.bytes, *made);
}

} // namespace

std::size_t BuiltOnce::hashOf(unsigned char number, std::string_view bytes) {
    // FNV-1a: the runs are short.
    std::uint64_t hash = 0xcbf29ce484222325u ^ number;
    for (char const c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

FieldValue const* BuiltOnce::find(unsigned char number, std::string_view bytes) const {
    if (slots_.empty()) return nullptr;
    std::size_t const mask = slots_.size() - 1;
    for (std::size_t at = hashOf(number, bytes) & mask;; at = (at + 1) & mask) {
        std::uint32_t const slot = slots_[at];
        if (slot == 0) return nullptr;
        Entry const& entry = entries_[slot - 1];
        if (entry.number == number && entry.bytes == bytes) return &entry.field;
    }
}

void BuiltOnce::remember(unsigned char number, std::string_view bytes, FieldValue const& field) {
    if (entries_.size() >= kMost || bytes.size() > kLongest) return;
    entries_.push_back(Entry{bytes, field, number});
    if (slots_.size() < 2 * entries_.size()) {
        // Grown, every entry placed anew.
        slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            std::size_t const mask = slots_.size() - 1;
            std::size_t at = hashOf(entries_[i].number, entries_[i].bytes) & mask;
            while (slots_[at] != 0) at = (at + 1) & mask;
            slots_[at] = static_cast<std::uint32_t>(i + 1);
        }
        return;
    }
    std::size_t const mask = slots_.size() - 1;
    std::size_t at = hashOf(number, bytes) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = static_cast<std::uint32_t>(entries_.size());
}

namespace {

template <class Room>
bool fillFieldsIn(core::AmfReader& reader, FieldMap& map, FieldTable const& table,
                  TableMemory& memory) {
    using Result = core::AmfReader::Result;
    using core::Amf;
    KeyRows& rows = memory.rows;
    Found<Room> found(table.rows);
    std::size_t const rowCount = table.rows;
    // The key before, and its row plus one (0 before the first key; past the
    // rows when the key before had none).
    std::string_view previousKey;
    std::size_t previousRowAfter = 0;
    std::string_view key;
    for (;;) {
        Result const step = reader.stepKeyUnordered(key);
        if (step == Result::Failed) return false;
        if (step == Result::Other) break;
        std::size_t const index = reader.keyIndex();
        std::uint16_t learnt = index < rows.size() ? rows[index] : 0;
        if (learnt == 0) {
            if (index >= rows.size()) rows.resize(index + 1);
            learnt = rows[index] = static_cast<std::uint16_t>(findRow(table, key) + 1);
        }
        std::size_t const row = learnt - 1u;
        // Keys strictly ascending, as the reader requires. The rows are in
        // key order and a key's row is the first of those with its text, so
        // two keys that both have rows are in the order of their rows.
        if (row < rowCount && previousRowAfter <= rowCount
                ? previousRowAfter > row
                : previousRowAfter != 0 && compareKeys(key, previousKey) <= 0) {
            reader.refuseKey();
            return false;
        }
        previousKey = key;
        previousRowAfter = row + 1;
        if (row == rowCount) {
            if (reader.skipValue() == Result::Failed) return false;
            continue;
        }
        WireValue& wire = found.next();
        Result read = reader.stepPlain(wire.plain);
        if (read == Result::Other && table.sharing[row] == 1) {
            if (ReadField const direct = table.read[table.number[row]])
                if (FieldValue* slot = found.addBuilt()) {
                    read = direct(reader, *slot);
                    if (read == Result::Done)
                        wire.built = slot;
                    else
                        found.dropBuilt();
                }
        }
        if (read == Result::Other) {
            Amf& whole = found.addWhole();
            int const from = reader.position();
            read = reader.readValue(whole);
            wire.amf = &whole;
            if (memory.input)
                wire.bytes = std::string_view(memory.input + from,
                                              static_cast<std::size_t>(reader.position() - from));
        }
        if (read == Result::Failed) return false;
        Amf::Type const type = wire.built ? Amf::TypeArray
                               : wire.amf ? wire.amf->type()
                                          : wire.plain.type;
        if (type <= Amf::TypeNull) continue;
        found.keep();
        // A key two rows share is stored by both.
        for (std::size_t at = row, end = row + table.sharing[row]; at < end; ++at)
            found.give(table.number[at]);
    }
    if (std::size_t const count = found.count(); count > 0) {
        map.reserve(map.size() + count);
        found.each([&](std::size_t number, WireValue const& wire) {
            auto const n = static_cast<unsigned char>(number);
            if (wire.built)
                map.append(n) = std::move(*wire.built);
            else if (storePlain(map, n, table.kind[number], wire.plain))
                return;
            else if (table.once[number] && !wire.bytes.empty())
                storeOnce(map, n, wire, table.store[number], memory.built);
            else
                table.store[number](map, n, wire);
        });
    }
    found.clearWhole();
    reader.releaseValues();
    return true;
}

} // namespace

bool fillFields(core::AmfReader& reader, FieldMap& map, FieldTable const& table,
                TableMemory& memory) {
    return table.rows > kRoom ? fillFieldsIn<HeapRoom>(reader, map, table, memory)
                              : fillFieldsIn<OwnRoom>(reader, map, table, memory);
}

template <class U> core::AmfReader::Result readPlainMap(core::AmfReader& reader, FieldValue& slot) {
    using Result = core::AmfReader::Result;
    Result const opened = reader.openKeyed();
    if (opened != Result::Done) return opened;
    AmfMap<U> map;
    for (;;) {
        std::string_view key;
        Result const step = reader.stepKey(key);
        if (step == Result::Failed) return step;
        if (step == Result::Other) break;
        WireValue wire;
        if (reader.stepPlain(wire.plain) != Result::Done) return Result::Failed;
        map.emplace_hint(map.end(), key, fromWire<U>(wire));
    }
    slot.emplace<AmfMap<U>>(std::move(map));
    return Result::Done;
}

core::AmfReader::Result readIdList(core::AmfReader& reader, FieldValue& slot) {
    using Result = core::AmfReader::Result;
    std::size_t count = 0;
    Result const opened = reader.openDense(count);
    if (opened != Result::Done) return opened;
    AmfLongMap<int> list;
    for (std::size_t i = 0; i < count; ++i) {
        WireValue wire;
        if (reader.stepPlain(wire.plain) != Result::Done) return Result::Failed;
        list.emplace_hint(list.end(), static_cast<int>(i), fromWire<int>(wire));
    }
    reader.closeDense();
    slot.emplace<AmfLongMap<int>>(std::move(list));
    return Result::Done;
}

template core::AmfReader::Result readPlainMap<int>(core::AmfReader&, FieldValue&);
template core::AmfReader::Result readPlainMap<bool>(core::AmfReader&, FieldValue&);
template core::AmfReader::Result readPlainMap<double>(core::AmfReader&, FieldValue&);
template core::AmfReader::Result readPlainMap<std::string>(core::AmfReader&, FieldValue&);

namespace {

template <class Room>
void fillFieldsIn(core::Amf const& record, FieldMap& map, FieldTable const& table) {
    auto it = record.begin();
    auto const end = record.end();
    Found<Room> found(table.rows);
    std::uint64_t prefix = keyPrefix(it->first);
    // The rows and the keyed part are both in key order: one walk along both.
    bool more = true;
    for (std::size_t row = 0; more && row < table.rows; ++row) {
        int compared = -1;
        while (more) {
            compared = prefix < table.prefix[row]   ? -1
                       : prefix > table.prefix[row] ? 1
                                                    : compareKeys(it->first, table.key[row]);
            if (compared >= 0) break;
            more = ++it != end;
            if (more) prefix = keyPrefix(it->first);
        }
        // A key two rows share is met by both: the walk stays on it.
        if (more && compared == 0 && it->second.type() > core::Amf::TypeNull) {
            found.next().amf = &it->second;
            found.keep();
            found.give(table.number[row]);
        }
    }
    std::size_t const count = found.count();
    if (count == 0) return;
    map.reserve(map.size() + count);
    found.each([&](std::size_t number, WireValue const& wire) {
        table.store[number](map, static_cast<unsigned char>(number), wire);
    });
}

} // namespace

void fillFields(core::Amf const& record, FieldMap& map, FieldTable const& table) {
    if (!record.isArray() || record.begin() == record.end()) return;
    if (table.rows > kRoom)
        fillFieldsIn<HeapRoom>(record, map, table);
    else
        fillFieldsIn<OwnRoom>(record, map, table);
}

} // namespace Morvik::MakeAmf::Detail
