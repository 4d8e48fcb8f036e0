// Writes AMF3 bytes by hand, with the array references the encoder never
// writes, for the tests that show what a few bytes from a server can make the
// client build. Repeated text becomes a string reference, as a compact sender
// would write it.
#pragma once

#include "amf/Amf.h"

#include <map>
#include <string>

namespace testing_support {

class AmfWriter {
public:
    AmfWriter& string(std::string const& text) {
        bytes_ += '\x06';
        text_(text);
        return *this;
    }
    AmfWriter& boolean(bool value) {
        bytes_ += value ? '\x03' : '\x02';
        return *this;
    }
    AmfWriter& integer(int value) {
        bytes_ += '\x04';
        u29_(value);
        return *this;
    }
    // Opens an array or object: its keys follow, then endKeys, then its
    // `dense` elements. Returns the index a reference names it by.
    int array(int dense = 0) {
        bytes_ += '\x09';
        u29_(dense << 1 | 1);
        return objects_++;
    }
    // A key of the array opened last; its value follows.
    AmfWriter& key(std::string const& name) {
        text_(name);
        return *this;
    }
    AmfWriter& endKeys() {
        bytes_ += '\x01';
        return *this;
    }
    // A copy of the finished array with that index.
    AmfWriter& ref(int index) {
        bytes_ += '\x09';
        u29_(index << 1);
        return *this;
    }

    std::string const& bytes() const { return bytes_; }
    // The bytes decoded; undefined unless they decode to their last byte.
    core::Amf decoded() const {
        core::Amf value;
        int const used = value.decode(bytes_.data(), static_cast<int>(bytes_.size()));
        return used == static_cast<int>(bytes_.size()) ? value : core::Amf();
    }

private:
    void u29_(int value) {
        auto v = static_cast<unsigned>(value) & 0x1FFFFFFFu;
        if (v >= 0x200000u) {
            bytes_ += static_cast<char>((v >> 22) | 0x80u);
            bytes_ += static_cast<char>(((v >> 15) & 0x7Fu) | 0x80u);
            bytes_ += static_cast<char>(((v >> 8) & 0x7Fu) | 0x80u);
            bytes_ += static_cast<char>(v & 0xFFu);
            return;
        }
        if (v >= 0x4000u) bytes_ += static_cast<char>((v >> 14) | 0x80u);
        if (v >= 0x80u) bytes_ += static_cast<char>(((v >> 7) & 0x7Fu) | 0x80u);
        bytes_ += static_cast<char>(v & 0x7Fu);
    }
    void text_(std::string const& text) {
        auto const seen = strings_.find(text);
        if (seen != strings_.end()) {
            u29_(seen->second << 1);
            return;
        }
        if (!text.empty()) strings_.emplace(text, static_cast<int>(strings_.size()));
        u29_(static_cast<int>(text.size()) << 1 | 1);
        bytes_ += text;
    }

    std::string bytes_;
    std::map<std::string, int> strings_;
    int objects_ = 0;
};

// What a failed reply's "error" may hold in little more than a kilobyte: one
// array nested `depth` deep, each level `width` integers and then the next
// level, followed by `copies` references to it. Decoded, every reference is a
// full copy; dumped in full, megabytes of indented text.
// Written into `out`, whose next array is object number `first`.
inline void repeatedDeepArray(AmfWriter& out, int first, int depth = 20, int width = 8,
                              int copies = 400) {
    out.array(copies + 1);
    out.endKeys();
    for (int level = 0; level < depth; ++level) {
        out.array(level + 1 < depth ? width + 1 : width);
        out.endKeys();
        for (int i = 0; i < width; ++i) out.integer(level * width + i);
    }
    for (int i = 0; i < copies; ++i) out.ref(first + 1);
}

inline std::string repeatedDeepArray(int depth = 20, int width = 8, int copies = 400) {
    AmfWriter out;
    repeatedDeepArray(out, 0, depth, width, copies);
    return out.bytes();
}

} // namespace testing_support
