// ByteStreamBAF: the reader of a skeleton pack's "actions.baf", the binary
// file of a figure's actions. Little-endian int16s, bytes, length-prefixed
// strings, name tables and 31-byte frame records, read from a shared data
// buffer that the reader keeps alive without copying it.
//
// The file is outside data and has no checksum, so the reader never fails and
// never reads outside the buffer: an int16 or byte that does not fit reads 0
// and still advances; a string whose length does not fit is left unread (its
// target keeps its value) and the position stays behind the length; a frame
// record that does not fit is left as it is and the position stays.
// Any thread; one reader is used by one thread.
#pragma once

#include "platform/base/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

// One frame record of the file, as stored: 31 bytes, field by field.
struct structFrame {
    static constexpr std::size_t kSize = 31;

    float x = 0;
    float y = 0;
    float skewX = 1;
    float skewY = 1;
    float scaleX = 1;
    float scaleY = 1;
    std::uint8_t flags = 0;
    std::uint8_t decorNumber = 0;
    std::int16_t pictureId = 0;
    std::uint8_t opacity = 0;
    std::int16_t frameNumber = 0;
};

class ByteStreamBAF {
public:
    ByteStreamBAF(std::shared_ptr<engine::Data const> data, std::size_t start);

    void readShort(short& value);
    void readChar(char& value);
    void readString(std::string& value);
    // Clear the map, then read one name table into it; the first entry of a
    // repeated key stays.
    void readMap(std::unordered_map<std::string, short>& idsByName);
    void readMap(std::unordered_map<short, std::string>& namesById);
    // False (record and position unchanged) when fewer than 31 bytes are left.
    bool readFrame(structFrame& frame);

    std::size_t getPosition() const { return position_; }
    // Bytes between the position and the end; 0 once past it.
    std::size_t bytesLeft() const { return position_ < size_ ? size_ - position_ : 0; }

private:
    bool fits(std::size_t count) const { return count <= bytesLeft(); }

    std::shared_ptr<engine::Data const> data_;
    unsigned char const* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
};
