// A piecewise AMF3 decode: the caller walks the keyed levels of a value
// itself, member by member, and reads each member's value in place when it is
// plain or has it decoded whole into a core::Amf when it is not, so a large
// table can be built record by record without first standing as one tree.
//
// What the reader finishes, Amf::decode accepts over the same bytes with the
// same reference tables, limits and charges, and the values read are those
// Amf::decode would hold. It gives up (Failed) rather than reproduce the rarer
// shapes: keys out of byte-wise order or met twice in one level, and any
// reference to a level it walked or to a value already released. Failed
// means "decode these bytes whole instead", which then accepts or refuses
// them. A reader is used by one thread; it keeps views of the input bytes.
#pragma once

#include "amf/Amf.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace core {

class AmfReader {
public:
    enum class Result { Done, Other, Failed };

    // A plain value as read: its kind, and its number or its text (a view of
    // the input).
    struct Plain {
        Amf::Type type = Amf::TypeUndefined;
        std::int32_t integer = 0;
        double number = 0.0;
        std::string_view text;
        // The value Amf::decode would have made of it.
        Amf value() const;
    };

    AmfReader(char const* data, int length);
    AmfReader(AmfReader const&) = delete;
    AmfReader& operator=(AmfReader const&) = delete;
    ~AmfReader();

    // Bytes read so far.
    int position() const { return at_; }

    // Opens the keyed value at the cursor (an array without dense elements,
    // or an anonymous object); Other, with nothing read, for any other value
    // (read it whole).
    Result openKeyed();
    // Opens the array at the cursor when it is a list of one or more dense
    // elements and no keys, giving their count; Other, with nothing read, for
    // any other value (read it whole). Each element is then read with
    // readPlain (one that is no plain value is left to the whole decode),
    // and closeDense closes the list after the last.
    Result openDense(std::size_t& count);
    void closeDense();
    // The next key of the innermost open level, after which its value must
    // be read; Other when the level ends (it is closed).
    Result nextKey(std::string_view& key);
    // Where the last key nextKey gave stands in the input's string table: the
    // same number, the same text, for as long as the reader lives.
    std::size_t keyIndex() const { return keyIndex_; }
    // Undefined, null, false, true, an integer, a double or a string; Other,
    // with nothing read, for any other value.
    Result readPlain(Plain& plain);
    // nextKey and readPlain inline, for the loops of src/amf that walk a
    // table's members by the thousand (defined in amf/AmfReaderSteps.h).
    inline Result stepKey(std::string_view& key);
    inline Result stepPlain(Plain& plain);
    // stepKey leaving to the caller the check that the key comes after the
    // level's key before it (a record's loop knows the order of the keys it
    // has met by cheaper means); refuseKey fails the reader when it does not.
    inline Result stepKeyUnordered(std::string_view& key);
    void refuseKey() { failed_ = true; }
    // Decodes the value at the cursor whole. `value` must stay as it is until
    // releaseValues, and be gone (or reassigned) before the next read after it.
    Result readValue(Amf& value);
    // Reads and drops the value at the cursor.
    Result skipValue();
    // The values read whole since the last release are gone.
    void releaseValues();

private:
    template <bool kCheckOrder> inline Result stepKeyOf(std::string_view& key);

    struct Level {
        std::string_view lastKey;
        int savedDeepest;
        bool keyed;
    };

    char const* data_;
    int length_;
    int at_ = 0;
    bool failed_ = false;
    std::size_t releaseMark_ = 0;
    bool holding_ = false;
    std::size_t keyIndex_ = 0;
    std::vector<Level> levels_;
    Amf::DecodeEnv env_;
};

} // namespace core
