/*
 * Decodes the fields of an action file from a shared buffer, moving one position forward as it
 * goes. Reads ask fits() before they touch a byte, and strings and name tables are built from the
 * int16 read, so the end-of-data rule sits in a few places. Callers must read fields in file
 * order, as nothing here seeks.
 */
#include "animation/skeleton/ByteStreamBAF.h"

#include <cstring>

namespace {

// Low byte first: FE FF gives 65534, which the cast turns into -2.
std::int16_t int16At(unsigned char const* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

float floatAt(unsigned char const* p) {
    // Built by shifts, so the host's byte order doesn't matter: 00 00 80 3F gives 0x3F800000,
    // which is 1.0. The widening comes before the shift because a top byte of 0x80 or more would
    // overflow an int.
    std::uint32_t const bits = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                               (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

ByteStreamBAF::ByteStreamBAF(std::shared_ptr<engine::Data const> data, std::size_t start)
    : data_(std::move(data)), position_(start) {
    // Without data the size stays 0, so numbers read as 0 and readFrame() returns false.
    if (data_) {
        bytes_ = reinterpret_cast<unsigned char const*>(data_->bytes());
        size_ = data_->size();
    }
}

void ByteStreamBAF::readShort(short& value) {
    value = fits(2) ? int16At(bytes_ + position_) : 0;
    position_ += 2;
}

void ByteStreamBAF::readChar(char& value) {
    value = fits(1) ? static_cast<char>(bytes_[position_]) : 0;
    position_ += 1;
}

void ByteStreamBAF::readString(std::string& value) {
    short length = 0;
    readShort(length);
    // A negative length counts as 0 and yields an empty string.
    std::size_t const count = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (!fits(count)) return;
    value.assign(reinterpret_cast<char const*>(bytes_ + position_), count);
    position_ += count;
}

void ByteStreamBAF::readMap(std::unordered_map<std::string, short>& idsByName) {
    idsByName.clear();
    short count = 0;
    readShort(count);
    // Past the end an entry reads as id 0 with an empty name, so a cut table gains at most one
    // such entry there.
    for (short i = 0; i < count; ++i) {
        short id = 0;
        std::string name;
        readShort(id);
        readString(name);
        idsByName.emplace(std::move(name), id);
    }
}

void ByteStreamBAF::readMap(std::unordered_map<short, std::string>& namesById) {
    namesById.clear();
    short count = 0;
    readShort(count);
    for (short i = 0; i < count; ++i) {
        short id = 0;
        std::string name;
        readShort(id);
        readString(name);
        namesById.emplace(id, std::move(name));
    }
}

bool ByteStreamBAF::readFrame(structFrame& frame) {
    if (!fits(structFrame::kSize)) return false;
    // Decoded by offset because the stored record is packed: frameNumber sits at odd offset 29,
    // where the struct in memory has padding.
    unsigned char const* p = bytes_ + position_;
    frame.x = floatAt(p + 0);
    frame.y = floatAt(p + 4);
    frame.skewX = floatAt(p + 8);
    frame.skewY = floatAt(p + 12);
    frame.scaleX = floatAt(p + 16);
    frame.scaleY = floatAt(p + 20);
    frame.flags = p[24];
    frame.decorNumber = p[25];
    frame.pictureId = int16At(p + 26);
    frame.opacity = p[28];
    frame.frameNumber = int16At(p + 29);
    position_ += structFrame::kSize;
    return true;
}
