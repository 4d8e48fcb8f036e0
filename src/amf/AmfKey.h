// The key of a keyed member of core::Amf: one word that reads like a
// std::string_view of the key's text.
//
// A key of up to 6 bytes ("cmd", "seq", "status") is held in the word itself.
// A longer one points at its text, stored as its size, its bytes and a NUL, so
// that c_str() works: a decode stores each key text once in its block chain
// and every key that names it shares that one text (a table's ten thousand
// records share their twenty key texts); a key built or copied names the one
// text the process keeps of it (the few dozen names a client builds records
// with, kept for good), or, beyond what that keeps, owns its text on the
// heap, so a copy outlives the value it came from.
//
// Like the value it belongs to, a key is used by one thread at a time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace core {

class Amf;
namespace Detail {
struct AmfCodec;
}

class AmfKey {
public:
    static constexpr std::size_t kInline = 6; // the longest key held in the word

    AmfKey() noexcept = default;
    explicit AmfKey(std::string_view text) { assign(text); }
    explicit AmfKey(std::string const& text) { assign(text); }
    explicit AmfKey(char const* text) {
        assign(text ? std::string_view(text) : std::string_view());
    }
    AmfKey(AmfKey const& other) {
        if (other.bits_ & kInlineTag)
            bits_ = other.bits_;
        else
            assign(other.view());
    }
    AmfKey(AmfKey&& other) noexcept : bits_(other.bits_) { other.bits_ = kEmpty; }
    AmfKey& operator=(AmfKey const& other) {
        if (this != &other) *this = AmfKey(other);
        return *this;
    }
    AmfKey& operator=(AmfKey&& other) noexcept {
        std::swap(bits_, other.bits_);
        return *this;
    }
    ~AmfKey() {
        if (owned()) release();
    }

    std::string_view view() const noexcept {
        static_assert(std::endian::native == std::endian::little, "the inline length is byte 0");
        if (bits_ & kInlineTag)
            return {reinterpret_cast<char const*>(&bits_) + 1,
                    static_cast<std::size_t>((bits_ & 0xFFu) >> 1)};
        auto const* text =
            reinterpret_cast<char const*>(static_cast<std::uintptr_t>(bits_ & ~kOwnedTag));
        std::uint32_t size;
        std::memcpy(&size, text, sizeof size);
        return {text + sizeof size, size};
    }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }

    std::size_t size() const noexcept { return view().size(); }
    std::size_t length() const noexcept { return size(); }
    // Every key shorter than 7 bytes is inline, so the empty one is one word.
    bool empty() const noexcept { return bits_ == kEmpty; }
    char const* data() const noexcept { return view().data(); }
    // The text ends in a NUL both inline and stored.
    char const* c_str() const noexcept { return data(); }
    char operator[](std::size_t i) const noexcept { return view()[i]; }
    char front() const noexcept { return view().front(); }
    char back() const noexcept { return view().back(); }
    char const* begin() const noexcept { return data(); }
    char const* end() const noexcept { return data() + size(); }

    // The std::string_view searches and comparisons, on the key's text.
    template <class... A> std::size_t find(A&&... a) const {
        return view().find(std::forward<A>(a)...);
    }
    template <class... A> std::size_t rfind(A&&... a) const {
        return view().rfind(std::forward<A>(a)...);
    }
    template <class... A> std::size_t find_first_of(A&&... a) const {
        return view().find_first_of(std::forward<A>(a)...);
    }
    template <class... A> std::size_t find_first_not_of(A&&... a) const {
        return view().find_first_not_of(std::forward<A>(a)...);
    }
    template <class... A> int compare(A&&... a) const {
        return view().compare(std::forward<A>(a)...);
    }
    template <class A> bool starts_with(A&& a) const {
        return view().starts_with(std::forward<A>(a));
    }
    template <class A> bool ends_with(A&& a) const { return view().ends_with(std::forward<A>(a)); }
    // A copy, as std::string::substr gives.
    std::string substr(std::size_t pos = 0, std::size_t count = std::string::npos) const {
        return std::string(view().substr(pos, count));
    }

    friend bool operator==(AmfKey const& a, AmfKey const& b) noexcept {
        return a.view() == b.view();
    }
    friend auto operator<=>(AmfKey const& a, AmfKey const& b) noexcept {
        return a.view() <=> b.view();
    }
    friend bool operator==(AmfKey const& a, std::string_view b) noexcept { return a.view() == b; }
    friend auto operator<=>(AmfKey const& a, std::string_view b) noexcept { return a.view() <=> b; }
    friend std::string operator+(std::string a, AmfKey const& b) { return a.append(b.view()); }
    friend std::string operator+(AmfKey const& a, std::string_view b) {
        std::string text(a.view());
        return text.append(b);
    }
    friend std::string operator+(char const* a, AmfKey const& b) { return std::string(a) + b; }

private:
    friend class Amf;
    friend struct Detail::AmfCodec;

    // Byte 0 of an inline key is its size times two plus this tag; a stored
    // text is 4-aligned, so a pointer to it has the low two bits free.
    static constexpr std::uint64_t kInlineTag = 1;
    static constexpr std::uint64_t kOwnedTag = 2;
    static constexpr std::uint64_t kEmpty = kInlineTag;

    // A key naming a text that lives elsewhere (a decode's chain), not freed
    // with the key; a copy of it owns a copy of the text.
    static AmfKey borrowing(char const* text) noexcept {
        AmfKey key;
        key.bits_ = reinterpret_cast<std::uintptr_t>(text);
        return key;
    }
    // The same text, owned by the key it came from: a keyed part's index
    // names the keys of its block so.
    static AmfKey viewing(AmfKey const& key) noexcept {
        AmfKey view;
        view.bits_ = key.bits_ & kInlineTag ? key.bits_ : key.bits_ & ~kOwnedTag;
        return view;
    }
    bool owned() const noexcept { return (bits_ & (kInlineTag | kOwnedTag)) == kOwnedTag; }
    // The same word: inline and borrowed keys may be shared freely.
    static AmfKey sharing(AmfKey const& key) noexcept {
        AmfKey shared;
        shared.bits_ = key.bits_;
        return shared;
    }

    void assign(std::string_view text);
    void release() noexcept;

    std::uint64_t bits_ = kEmpty;
};

std::ostream& operator<<(std::ostream& out, AmfKey const& key);

} // namespace core
