#include "amf/FieldDecode.h"

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace Morvik::MakeAmf::Detail {

namespace {

// Room on the stack for the values of a record of up to kRoom fields; a
// larger list takes it from the heap.
constexpr std::size_t kRoom = 96;

// The values a record's members gave, by field number, until they go into
// the map in number order (so the map's array is filled from the front), and
// the values read whole that they point at.
class Found {
    static_assert(std::is_trivially_copyable_v<WireValue> &&
                  std::is_trivially_destructible_v<WireValue>);

public:
    explicit Found(std::size_t rows) {
        if (rows > kRoom) {
            heapValue_.resize(rows);
            heapHas_.resize(rows);
            heapWhole_ = std::make_unique<Whole[]>(rows);
            value_ = heapValue_.data();
            has_ = heapHas_.data();
            whole_ = heapWhole_.get();
        }
        std::fill(has_, has_ + rows, static_cast<unsigned char>(0));
    }
    Found(Found const&) = delete;
    Found& operator=(Found const&) = delete;
    ~Found() { clearWhole(); }

    WireValue* value() { return value_; }
    unsigned char* has() { return has_; }
    // At most one per row: each key is met once.
    core::Amf& addWhole() { return *new (whole_[wholeCount_++].bytes) core::Amf(); }
    void clearWhole() {
        for (std::size_t i = 0; i < wholeCount_; ++i)
            std::launder(reinterpret_cast<core::Amf*>(whole_[i].bytes))->~Amf();
        wholeCount_ = 0;
    }
    // Room for a field built from the bytes, or null when all is taken (the
    // value is then decoded whole).
    FieldValue* addBuilt() { return builtCount_ < kBuilt ? &built_[builtCount_++] : nullptr; }
    void dropBuilt() { built_[--builtCount_] = FieldValue(); }

private:
    struct Whole {
        alignas(core::Amf) unsigned char bytes[sizeof(core::Amf)];
    };
    // Written before read (has_ says which), so left uninitialised.
    alignas(WireValue) unsigned char ownValue_[kRoom * sizeof(WireValue)];
    unsigned char ownHas_[kRoom];
    Whole ownWhole_[kRoom];
    std::vector<WireValue> heapValue_;
    std::vector<unsigned char> heapHas_;
    std::unique_ptr<Whole[]> heapWhole_;
    WireValue* value_ = reinterpret_cast<WireValue*>(ownValue_);
    unsigned char* has_ = ownHas_;
    Whole* whole_ = ownWhole_;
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

} // namespace

bool fillFields(core::AmfReader& reader, FieldMap& map, FieldTable const& table, KeyRows& rows) {
    using Result = core::AmfReader::Result;
    using core::Amf;
    Found found(table.rows);
    WireValue* const value = found.value();
    unsigned char* const has = found.has();

    std::size_t count = 0;
    for (;;) {
        std::string_view key;
        Result const step = reader.nextKey(key);
        if (step == Result::Failed) return false;
        if (step == Result::Other) break;
        std::size_t const index = reader.keyIndex();
        if (index >= rows.size()) rows.resize(index + 1);
        if (rows[index] == 0) rows[index] = static_cast<std::uint16_t>(findRow(table, key) + 1);
        std::size_t const row = rows[index] - 1u;
        if (row == table.rows) {
            if (reader.skipValue() == Result::Failed) return false;
            continue;
        }
        WireValue wire;
        Result read = reader.readPlain(wire.plain);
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
            read = reader.readValue(whole);
            wire.amf = &whole;
        }
        if (read == Result::Failed) return false;
        Amf::Type const type = wire.built ? Amf::TypeArray
                               : wire.amf ? wire.amf->type()
                                          : wire.plain.type;
        if (type <= Amf::TypeNull) continue;
        // A key two rows share is stored by both.
        for (std::size_t at = row, end = row + table.sharing[row]; at < end; ++at) {
            unsigned char const number = table.number[at];
            count += has[number] ? 0 : 1;
            has[number] = 1;
            new (&value[number]) WireValue(wire);
        }
    }
    if (count > 0) {
        map.reserve(map.size() + count);
        for (std::size_t number = 0; number < table.rows; ++number) {
            if (!has[number]) continue;
            WireValue const& wire = *std::launder(&value[number]);
            if (wire.built)
                map[static_cast<unsigned char>(number)] = std::move(*wire.built);
            else
                table.store[number](map, static_cast<unsigned char>(number), wire);
        }
    }
    found.clearWhole();
    reader.releaseValues();
    return true;
}

void fillFields(core::Amf const& record, FieldMap& map, FieldTable const& table) {
    if (!record.isArray()) return;
    Found found(table.rows);
    WireValue* const value = found.value();
    unsigned char* const has = found.has();
    std::size_t count = 0;
    auto it = record.begin();
    auto const end = record.end();
    if (it == end) return;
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
            unsigned char const number = table.number[row];
            WireValue wire;
            wire.amf = &it->second;
            count += has[number] ? 0 : 1;
            has[number] = 1;
            new (&value[number]) WireValue(wire);
        }
    }
    if (count == 0) return;
    map.reserve(map.size() + count);
    for (std::size_t number = 0; number < table.rows; ++number)
        if (has[number])
            table.store[number](map, static_cast<unsigned char>(number),
                                *std::launder(&value[number]));
}

} // namespace Morvik::MakeAmf::Detail
