// Tables straight from their bytes: an id-keyed (AmfLongMap) or text-keyed
// (AmfMap) table of records decoded record by record from an AMF3 file, with
// no tree of the whole file in between. A record whose fields are all its
// state (FieldsOf below) is filled field by field from the bytes through its
// field list, read at run time as a table of keys and stores; any other record
// is decoded as a small tree of its own and built from it as before.
//
// The result is the table that building from the decoded file would give.
// Where the bytes take a shape the piecewise reader leaves to the whole
// decode (AmfReader.h), or do not decode, the functions give none and the
// caller decodes the file whole and builds from that, which then accepts or
// refuses it. A throw from a record's conversion escapes, as it would from
// the build. Any thread; the bytes must stay while the table is decoded.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/AmfReader.h"
#include "amf/FieldRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Morvik::MakeAmf::Detail {

// The field map a record is filled through, when the record is nothing but
// it: `type` is that class (the record itself, or a field-list base the
// record is built from, Record(Fields&&)). Records opt in where they are
// declared; without it a record is built from its decoded value.
template <class Record> struct FieldsOf {};

template <class Record>
concept FilledInPlace = requires {
    typename FieldsOf<Record>::type;
};

// A member's value as the bytes give it: a plain value read in place, or
// (amf set) the value decoded whole, or (built set) the field already built
// from the bytes.
struct WireValue {
    core::AmfReader::Plain plain;
    core::Amf const* amf = nullptr;
    FieldValue* built = nullptr;
    // The bytes of a value read whole, for a field built once per bytes
    // (kBuiltOncePerBytes); empty for any other.
    std::string_view bytes;
};

// The conversion fromAmf<T> makes of the value the whole decode would hold.
template <class T> T fromWire(WireValue const& wire) {
    using core::Amf;
    if (wire.amf) return fromAmf<T>(*wire.amf);
    auto const type = wire.plain.type;
    if constexpr (std::is_same_v<T, int>) {
        if (type == Amf::TypeInteger) return wire.plain.integer;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (type == Amf::TypeTrue || type == Amf::TypeFalse) return type == Amf::TypeTrue;
    } else if constexpr (std::is_same_v<T, double>) {
        if (type == Amf::TypeDouble) return wire.plain.number;
        if (type == Amf::TypeInteger) return wire.plain.integer;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (type == Amf::TypeString) return std::string(wire.plain.text);
    } else if constexpr (IsOptional<T>::value) {
        return T(fromWire<typename T::value_type>(wire));
    }
    return fromAmf<T>(wire.plain.value());
}

using StoreField = void (*)(FieldMap& map, unsigned char number, WireValue const& value);

// Stores after the fields already in `map`: the fields are stored in number
// order.
template <class T> void storeWire(FieldMap& map, unsigned char number, WireValue const& value) {
    if constexpr (std::is_same_v<T, std::string>)
        if (!value.amf && value.plain.type == core::Amf::TypeString) {
            map.append(number).emplace<T>(value.plain.text);
            return;
        }
    map.append(number).emplace<T>(fromWire<T>(value));
}

// A field built from the keyed level at the cursor as the reader walks it,
// with no tree of the level in between; Other, with nothing read, when the
// value is no keyed level. Failed leaves the bytes to the whole decode.
using ReadField = core::AmfReader::Result (*)(core::AmfReader& reader, FieldValue& slot);

// A map of plain values by text (a template's skills, its requirements):
// what AmfMap<U> builds from the level's keyed part. A member that is no
// plain value is left to the whole decode. For int, bool, double and
// std::string (in FieldDecode.cpp).
template <class U> core::AmfReader::Result readPlainMap(core::AmfReader& reader, FieldValue& slot);

// A list of ids (a dense list of integers): what AmfLongMap<int> builds from
// the list, element i under key i. Any other shape is left to the whole
// decode (in FieldDecode.cpp).
core::AmfReader::Result readIdList(core::AmfReader& reader, FieldValue& slot);

template <class T> inline constexpr ReadField kReadField = nullptr;
template <> inline constexpr ReadField kReadField<AmfLongMap<int>> = &readIdList;
template <class U>
requires std::is_same_v<U, int> || std::is_same_v<U, bool> || std::is_same_v<U, double> ||
    std::is_same_v<U, std::string>
inline constexpr ReadField kReadField<AmfMap<U>> = &readPlainMap<U>;

// Field types whose value, read whole, is built once for each run of bytes
// that gives it in a table, and copied for every record whose bytes repeat
// the run: the same bytes of a table decode to the same value, and the
// types listed here are built from their value alone (conditions of many
// item templates are one and the same). Only for types whose build costs
// well more than their copy; a type opts in where the tables are read.
template <class T> inline constexpr bool kBuiltOncePerBytes = false;

// A record's field list as run-time data: the rows in byte-wise order of
// their keys, and the store and the direct read (or null) of each field
// number.
// The field types stored straight from a plain value, with no call.
enum class PlainKind : unsigned char { Other, Int, Bool, Double, Text };

template <class T> constexpr PlainKind plainKindOf() {
    if constexpr (std::is_same_v<T, int>)
        return PlainKind::Int;
    else if constexpr (std::is_same_v<T, bool>)
        return PlainKind::Bool;
    else if constexpr (std::is_same_v<T, double>)
        return PlainKind::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        return PlainKind::Text;
    else
        return PlainKind::Other;
}

struct FieldTable {
    std::size_t rows;
    std::string_view const* key;
    std::uint64_t const* prefix;
    unsigned char const* number;
    unsigned char const* sharing; // how many rows from this one on have its key
    StoreField const* store;      // by field number
    ReadField const* read;        // by field number
    PlainKind const* kind;        // by field number
    bool const* once;             // by field number: kBuiltOncePerBytes
};

template <class Record> struct FieldTableOf {
    static constexpr std::size_t kRows = std::size(Record::kFields);
    static constexpr KeyOrder<kRows> kOrder = keyOrder(Record::kFields);
    template <std::size_t... N>
    static constexpr std::array<StoreField, kRows> stores(std::index_sequence<N...>) {
        return {&storeWire<typename Record::template FieldType<static_cast<int>(N)>>...};
    }
    static constexpr std::array<StoreField, kRows> kStores =
        stores(std::make_index_sequence<kRows>{});
    template <std::size_t... N>
    static constexpr std::array<ReadField, kRows> reads(std::index_sequence<N...>) {
        return {kReadField<typename Record::template FieldType<static_cast<int>(N)>>...};
    }
    static constexpr std::array<ReadField, kRows> kReads = reads(std::make_index_sequence<kRows>{});
    static constexpr std::array<unsigned char, kRows> sharing() {
        std::array<unsigned char, kRows> runs{};
        for (std::size_t row = kRows; row-- > 0;)
            runs[row] = static_cast<unsigned char>(
                row + 1 < kRows && kOrder.key[row + 1] == kOrder.key[row] ? runs[row + 1] + 1 : 1);
        return runs;
    }
    static constexpr std::array<unsigned char, kRows> kSharing = sharing();
    template <std::size_t... N>
    static constexpr std::array<PlainKind, kRows> kinds(std::index_sequence<N...>) {
        return {plainKindOf<typename Record::template FieldType<static_cast<int>(N)>>()...};
    }
    static constexpr std::array<PlainKind, kRows> kKinds = kinds(std::make_index_sequence<kRows>{});
    template <std::size_t... N>
    static constexpr std::array<bool, kRows> onces(std::index_sequence<N...>) {
        return {kBuiltOncePerBytes<typename Record::template FieldType<static_cast<int>(N)>>...};
    }
    static constexpr std::array<bool, kRows> kOnces = onces(std::make_index_sequence<kRows>{});
    static constexpr FieldTable kTable{kRows,         kOrder.key,      kOrder.prefix,
                                       kOrder.number, kSharing.data(), kStores.data(),
                                       kReads.data(), kKinds.data(),   kOnces.data()};
};

// The row of a record's field list that each key of the input's string
// table names, by the key's index there, learnt as the records are read: the
// records of a table name their keys by reference to the first record's, so
// each key text is looked up in the list once per file, not once per record.
// 0: not met yet; else the row plus one (the list's size for no row). One
// per reader and field list.
using KeyRows = std::vector<std::uint16_t>;

// The fields a table's reader built once per bytes (kBuiltOncePerBytes), by
// field number and bytes; the bytes are views of the input, which stays
// while the table is read. Bounded: past kMost entries, or for a value of
// more than kLongest bytes, a field is built for its record alone.
class BuiltOnce {
public:
    static constexpr std::size_t kMost = 1024;
    static constexpr std::size_t kLongest = 256;

    // The field built before from these bytes under `number`, or null.
    FieldValue const* find(unsigned char number, std::string_view bytes) const;
    // Keeps a copy of `field`, built from these bytes under `number`.
    void remember(unsigned char number, std::string_view bytes, FieldValue const& field);

private:
    struct Entry {
        std::string_view bytes;
        FieldValue field;
        unsigned char number;
    };
    static std::size_t hashOf(unsigned char number, std::string_view bytes);
    // Open addressing over slots_ (indexes into entries_ plus one; 0: free),
    // grown to twice the entries.
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;
};

// What the reader of one table learns as it reads its records.
struct TableMemory {
    char const* input = nullptr; // the table's bytes, where the reader starts
    KeyRows rows;
    BuiltOnce built;
};

// Reads the members of the level just opened in `reader` into `map`, as
// readFields_ reads them from the decoded value. False when the reader fails.
bool fillFields(core::AmfReader& reader, FieldMap& map, FieldTable const& table,
                TableMemory& memory);

// Reads the fields of a decoded record into `map`, as readFields_ does, through
// the run-time table rather than code made for each record.
void fillFields(core::Amf const& record, FieldMap& map, FieldTable const& table);

// One record from its decoded value, as fromAmf<Record> builds it.
template <class Record> Record buildRecord(core::Amf const& value) {
    if constexpr (FilledInPlace<Record>) {
        using Fields = typename FieldsOf<Record>::type;
        Fields fields;
        fillFields(value, fields, FieldTableOf<Fields>::kTable);
        return Record(std::move(fields));
    } else {
        return fromAmf<Record>(value);
    }
}

// The table of a decoded file, as the table's constructor from it builds it.
template <class T> AmfLongMap<T> buildTable(core::Amf const& value, AmfLongMap<T>*) {
    AmfLongMap<T> table;
    if (!value.isArray()) return table;
    if (value.size() > 0) {
        int index = 0;
        for (auto it = value.beginDense(); it != value.endDense(); ++it, ++index)
            table.emplace_hint(table.end(), index, buildRecord<T>(*it));
        return table;
    }
    for (auto const& [key, entry] : value) {
        int id = 0;
        if (!Morvik::Templates::Detail::parseLongKey(key, id)) continue;
        table.insert_or_assign(id, buildRecord<T>(entry));
    }
    return table;
}

template <class T> AmfMap<T> buildTable(core::Amf const& value, AmfMap<T>*) {
    AmfMap<T> table;
    if (!value.isArray()) return table;
    if (value.size() > 0) {
        int index = 0;
        for (auto it = value.beginDense(); it != value.endDense(); ++it, ++index)
            table.insert_or_assign(std::to_string(index), buildRecord<T>(*it));
        return table;
    }
    for (auto const& [key, entry] : value)
        table.emplace_hint(table.end(), key, buildRecord<T>(entry));
    return table;
}

// Reads one record from the value at the cursor and hands it to put, as the
// record or as what it is built from (its field list); false when the reader
// fails. Handing over what builds it lets the table build the record in its
// own place, rather than move a large record in.
template <class Record, class Put>
bool readRecord(core::AmfReader& reader, TableMemory& memory, Put&& put) {
    using Result = core::AmfReader::Result;
    if constexpr (FilledInPlace<Record>) {
        using Fields = typename FieldsOf<Record>::type;
        static_assert(FieldTableOf<Fields>::kRows < 0xFFFF);
        Result const opened = reader.openKeyed();
        if (opened == Result::Failed) return false;
        if (opened == Result::Done) {
            Fields fields;
            if (!fillFields(reader, fields, FieldTableOf<Fields>::kTable, memory)) return false;
            put(std::move(fields));
            return true;
        }
    }
    core::Amf value;
    if (reader.readValue(value) != Result::Done) return false;
    put(buildRecord<Record>(value));
    value = core::Amf();
    reader.releaseValues();
    return true;
}

// The table the bytes hold, and how many bytes it took; none when they are to
// be decoded whole.
template <class Table> struct DecodedTable {
    Table table;
    int used;
};

template <class T>
std::optional<DecodedTable<AmfLongMap<T>>> decodeTable(char const* data, int length,
                                                       AmfLongMap<T>*) {
    using Result = core::AmfReader::Result;
    core::AmfReader reader(data, length);
    if (reader.openKeyed() != Result::Done) return std::nullopt;
    TableMemory memory;
    memory.input = data;
    std::optional<DecodedTable<AmfLongMap<T>>> made(std::in_place);
    AmfLongMap<T>& table = made->table;
    // The ids come in byte-wise order of their texts ("1000", "10000", ...,
    // "10009", "1001", "10010", ...): the ids of one number of digits come in
    // rising order, so an id of the most digits so far is the largest yet
    // (most of a large table), and any other id goes just before the first
    // id met with more digits than it. That place is tried first; the map
    // searches when it is not the place (ids with a sign or leading zeros).
    std::array<typename AmfLongMap<T>::iterator, 11> firstOfDigits;
    firstOfDigits.fill(table.end());
    auto digitsOf = [](int id) {
        unsigned digits = 1;
        for (long long rest = id < 0 ? -static_cast<long long>(id) : id; rest >= 10; rest /= 10)
            ++digits;
        return digits;
    };
    auto placeFor = [&](int id, unsigned digits) {
        if (table.empty() || id > table.rbegin()->first) return table.end();
        for (unsigned more = digits + 1; more < firstOfDigits.size(); ++more)
            if (firstOfDigits[more] != table.end()) return firstOfDigits[more];
        return table.end();
    };
    for (;;) {
        std::string_view key;
        Result const step = reader.nextKey(key);
        if (step == Result::Failed) return std::nullopt;
        if (step == Result::Other) break;
        int id = 0;
        if (!Morvik::Templates::Detail::parseLongKey(key, id)) {
            if (reader.skipValue() == Result::Failed) return std::nullopt;
            continue;
        }
        bool const read = readRecord<T>(reader, memory, [&](auto&& record) {
            std::size_t const before = table.size();
            unsigned const digits = digitsOf(id);
            auto const at =
                table.try_emplace(placeFor(id, digits), id, std::forward<decltype(record)>(record));
            if (table.size() == before)
                // A later key naming the same id replaces the record before.
                at->second = T(std::forward<decltype(record)>(record));
            else if (digits < firstOfDigits.size() && firstOfDigits[digits] == table.end())
                firstOfDigits[digits] = at;
        });
        if (!read) return std::nullopt;
    }
    made->used = reader.position();
    return made;
}

template <class T>
std::optional<DecodedTable<AmfMap<T>>> decodeTable(char const* data, int length, AmfMap<T>*) {
    using Result = core::AmfReader::Result;
    core::AmfReader reader(data, length);
    if (reader.openKeyed() != Result::Done) return std::nullopt;
    TableMemory memory;
    memory.input = data;
    std::optional<DecodedTable<AmfMap<T>>> made(std::in_place);
    for (;;) {
        std::string_view key;
        Result const step = reader.nextKey(key);
        if (step == Result::Failed) return std::nullopt;
        if (step == Result::Other) break;
        bool const read = readRecord<T>(reader, memory, [&](auto&& record) {
            made->table.emplace_hint(made->table.end(), std::string(key),
                                     std::forward<decltype(record)>(record));
        });
        if (!read) return std::nullopt;
    }
    made->used = reader.position();
    return made;
}

// Tables of these two kinds can be decoded straight from their bytes.
template <class Table>
concept DecodedInPlace = requires(char const* data, int length) {
    decodeTable(data, length, static_cast<Table*>(nullptr));
};

} // namespace Morvik::MakeAmf::Detail
