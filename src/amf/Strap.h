// The append-only byte buffer the AMF3 encoder writes into.
//
// It grows in chunks of 1000 bytes, so building a large message or file never
// moves bytes already written. The finished content is either written chunk by
// chunk (file save) or copied into one contiguous array with `output` (the
// network layer, before it sends a command). A buffer belongs to one thread at
// a time.
#pragma once

#include <cstring>

namespace core {

class Strap {
public:
    static constexpr int kChunkSize = 1000;

    struct Chunk {
        char data[kChunkSize];
        int used = 0;
        Chunk* next = nullptr;
    };

    // Walks the chunks in order; the end iterator holds no chunk.
    class Iterator {
    public:
        Iterator(Chunk const* chunk = nullptr) : chunk_(chunk) {}
        Iterator(Iterator const&) = default;
        Iterator& operator=(Iterator const&) = default;

        char const* data() const { return chunk_->data; }
        int size() const { return chunk_->used; }

        Iterator& operator++() {
            chunk_ = chunk_->next;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            chunk_ = chunk_->next;
            return before;
        }

        bool operator==(Iterator const& other) const { return chunk_ == other.chunk_; }
        bool operator!=(Iterator const& other) const { return chunk_ != other.chunk_; }

    private:
        Chunk const* chunk_;
    };

    Strap() = default;
    Strap(Strap const& other);
    Strap& operator=(Strap const& other);
    ~Strap();

    // Appending 0 bytes to a buffer without a chunk creates its first, empty
    // chunk. More than 2,147,483,647 bytes in all throws std::length_error.
    // The encoder appends a few bytes at a time: these are always inlined
    // (left to itself the compiler makes them a call through the library's
    // symbol table), and only a full chunk takes the call.
    [[gnu::always_inline]] void append(char const* data, int length) {
        if (last_ && length > 0 && length <= kChunkSize - last_->used) {
            copy(last_->data + last_->used, data, length);
            last_->used += length;
            size_ += length;
            return;
        }
        appendSlow(data, length);
    }
    [[gnu::always_inline]] void append(void const* data, int length) {
        append(static_cast<char const*>(data), length);
    }
    [[gnu::always_inline]] void append(char byte) {
        if (last_ && last_->used < kChunkSize) {
            last_->data[last_->used++] = byte;
            ++size_;
            return;
        }
        appendSlow(&byte, 1);
    }
    // Room for `length` more bytes in the newest chunk, to be written in place
    // and then counted with wrote(length); null when that chunk lacks it (or
    // there is none). The encoder writes its few-byte pieces so.
    [[gnu::always_inline]] char* room(int length) {
        return last_ && length <= kChunkSize - last_->used ? last_->data + last_->used : nullptr;
    }
    [[gnu::always_inline]] void wrote(int length) {
        last_->used += length;
        size_ += length;
    }
    void append(Strap const& other);

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();

    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(); }

    // Copies every byte, in order, to `destination`, which holds size() bytes.
    void output(char* destination) const;

private:
    // The encoder appends mostly a few bytes at a time: copy those with a couple
    // of fixed-size moves instead of a library call. A longer run takes the
    // call out of line, where the compiler does not weigh it against the small
    // buffers the encoder appends from (it warns of a copy past their end).
    [[gnu::always_inline]] static void copy(char* to, char const* from, int length) {
        if (length > 16) {
            copyLong(to, from, length);
        } else if (length >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + length - 8, from + length - 8, 8);
        } else if (length >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + length - 4, from + length - 4, 4);
        } else {
            to[0] = from[0];
            to[length / 2] = from[length / 2];
            to[length - 1] = from[length - 1];
        }
    }
    static void copyLong(char* to, char const* from, int length);
    void appendSlow(char const* data, int length);

    Chunk* first_ = nullptr;
    Chunk* last_ = nullptr;
    int size_ = 0;
};

} // namespace core
