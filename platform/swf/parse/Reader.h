// A bounded little-endian reader over bytes of a movie: whole bytes, the bit
// fields of SWF records, strings and the variable-length integers of script
// blocks. A read past the end gives 0 (or empty) and marks the reader failed,
// so a record cut short is noticed once, after it was read. Each tag gets a
// reader of its own length, so no read leaves its tag. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace swf {

class Reader {
public:
    Reader() = default;
    Reader(std::uint8_t const* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t left() const { return size_ - pos_; }
    std::size_t position() const { return pos_; }
    std::uint8_t const* here() const { return data_ + pos_; }
    bool failed() const { return failed_; }
    bool atEnd() const { return pos_ >= size_; }

    std::uint8_t u8() {
        bitCount_ = 0;
        if (!need(1)) return 0;
        return data_[pos_++];
    }
    std::uint16_t u16() {
        bitCount_ = 0;
        if (!need(2)) return 0;
        std::uint16_t v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::int16_t s16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32() {
        bitCount_ = 0;
        if (!need(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | data_[pos_ + static_cast<std::size_t>(i)];
        pos_ += 4;
        return v;
    }
    std::int32_t s32() { return static_cast<std::int32_t>(u32()); }
    double f64() {
        bitCount_ = 0;
        if (!need(8)) return 0;
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | data_[pos_ + static_cast<std::size_t>(i)];
        pos_ += 8;
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    // Variable-length unsigned integer of script blocks: at most five bytes,
    // seven bits each, low first.
    std::uint32_t u30() {
        std::uint32_t v = 0;
        for (int i = 0; i < 5; ++i) {
            std::uint8_t const b = u8();
            v |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) return v;
        }
        return v;
    }
    std::int32_t s24() {
        std::uint32_t v = u8();
        v |= static_cast<std::uint32_t>(u8()) << 8;
        v |= static_cast<std::uint32_t>(u8()) << 16;
        if (v & 0x800000) v |= 0xff000000u;
        return static_cast<std::int32_t>(v);
    }
    // A NUL-terminated string; one without its NUL takes the rest and fails.
    std::string string() {
        bitCount_ = 0;
        if (atEnd()) {
            failed_ = true;
            return {};
        }
        void const* nul = std::memchr(data_ + pos_, 0, left());
        if (!nul) {
            std::string s(reinterpret_cast<char const*>(data_ + pos_), left());
            pos_ = size_;
            failed_ = true;
            return s;
        }
        std::size_t const n = static_cast<std::uint8_t const*>(nul) - (data_ + pos_);
        std::string s(reinterpret_cast<char const*>(data_ + pos_), n);
        pos_ += n + 1;
        return s;
    }
    // `n` bytes as a reader of their own; fewer when fewer are left (failed).
    Reader sub(std::size_t n) {
        bitCount_ = 0;
        if (!need(n)) n = 0;
        Reader r(data_ + pos_, n);
        pos_ += n;
        return r;
    }
    void skip(std::size_t n) {
        bitCount_ = 0;
        if (need(n)) pos_ += n;
    }

    // Bit fields, most significant bit first; a byte read aligns again.
    std::uint32_t ub(int n) {
        std::uint32_t v = 0;
        while (n > 0) {
            if (bitCount_ == 0) {
                if (!need(1)) return 0;
                bits_ = data_[pos_++];
                bitCount_ = 8;
            }
            int const take = n < bitCount_ ? n : bitCount_;
            bitCount_ -= take;
            n -= take;
            v = (v << take) |
                ((static_cast<std::uint32_t>(bits_) >> bitCount_) & ((1u << take) - 1));
        }
        return v;
    }
    std::int32_t sb(int n) {
        if (n <= 0) return 0;
        std::uint32_t v = ub(n);
        if (n < 32 && (v & (1u << (n - 1)))) v |= ~0u << n;
        return static_cast<std::int32_t>(v);
    }
    // 16.16 fixed point.
    float fb(int n) { return static_cast<float>(sb(n)) / 65536.0f; }
    void align() { bitCount_ = 0; }

private:
    bool need(std::size_t n) {
        if (n <= left()) return true;
        pos_ = size_;
        failed_ = true;
        return false;
    }

    std::uint8_t const* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::uint8_t bits_ = 0;
    int bitCount_ = 0;
    bool failed_ = false;
};

} // namespace swf
