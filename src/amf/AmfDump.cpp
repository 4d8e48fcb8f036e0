// The bounded dump of a value from outside. It writes Amf::dump's text piece
// by piece into a buffer that never grows past the limit, and stops the walk
// the moment a piece does not fit, so a value of millions of nodes costs no
// more than the limit.
//
// An array is referred to by a label only when it was written in full before
// and its text is long enough for a label to save something. Finding it again
// goes through a fingerprint (a hash and a cost: nodes plus string bytes) of
// every array the walk meets, memoised per array. An array that costs more
// than the limit cannot have been written in full, so its fingerprint stops
// as soon as its cost passes the limit: no fingerprint reads more than the
// limit of fresh nodes, and the walk meets at most as many arrays as it
// writes bytes.
#include "amf/AmfDump.h"

#include "amf/Amf.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

namespace core {
namespace {

constexpr std::string_view kEllipsis = "…";
// An array whose text is shorter is written again rather than labelled.
constexpr std::size_t kMinShared = 64;

// As Amf::dump writes numbers.
std::string fixed(double value, int decimals) {
    char text[400];
    int n = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (n < 0) return {};
    return std::string(text, static_cast<std::size_t>(n) < sizeof text ? n : sizeof text - 1);
}

// The longest start of `text` of at most `n` bytes that ends between characters.
std::size_t charBoundary(std::string_view text, std::size_t n) {
    if (n >= text.size()) return text.size();
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

// The text of a string value without copying a long one.
std::string_view textOf(Amf const& value, std::string& shortCopy) {
    if (value.strLen() > 14) return *value.val().s;
    shortCopy = static_cast<std::string>(value);
    return shortCopy;
}

std::uint64_t mix(std::uint64_t hash, std::uint64_t part) {
    hash ^= part + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

class BoundedDump {
public:
    explicit BoundedDump(std::size_t limit)
        : capacity_(limit > kEllipsis.size() ? limit - kEllipsis.size() : 0) {}

    std::string run(Amf const& value) {
        writeValue(value, 1);
        return finish();
    }

private:
    struct Print {
        std::uint64_t hash = 0;
        std::size_t cost = 0;
        bool big = false;
    };
    struct Written {
        Amf const* value;
        std::size_t offset;
        int label;
    };

    // Appends what fits of `piece`; false once the text is full.
    bool put(std::string_view piece) {
        if (cut_) return false;
        std::size_t const room = capacity_ - out_.size() - reserved_;
        if (piece.size() <= room) {
            out_.append(piece);
            return true;
        }
        out_.append(piece.substr(0, charBoundary(piece, room)));
        cut_ = true;
        return false;
    }

    bool writeValue(Amf const& value, int level) {
        switch (value.type()) {
        case Amf::TypeNull:
            return put("null");
        case Amf::TypeFalse:
            return put("false");
        case Amf::TypeTrue:
            return put("true");
        case Amf::TypeInteger:
            return put(std::to_string(static_cast<int>(value)));
        case Amf::TypeDouble:
            return put(fixed(static_cast<double>(value), 4));
        case Amf::TypeString: {
            std::string copy;
            return put("\"") && put(textOf(value, copy)) && put("\"");
        }
        case Amf::TypeDate:
            return put("Date(") && put(fixed(value.val().d / 1000.0, 3)) && put(")");
        case Amf::TypeByteArray:
            return put("ByteArray(" + std::to_string(value.byteArray().size()) + ")");
        case Amf::TypeArray:
            return writeArray(value, level);
        default:
            return put("undefined");
        }
    }

    bool writeArray(Amf const& value, int level) {
        Print const print = printOf(value);
        if (!print.big) {
            auto [from, to] = byHash_.equal_range(print.hash);
            for (auto it = from; it != to; ++it) {
                Written& first = written_[it->second];
                if (printOf(*first.value).cost == print.cost && equal(*first.value, value))
                    return writeReference(first);
            }
        }
        std::size_t const offset = out_.size();
        std::string const indent(static_cast<std::size_t>(level > 0 ? 4 * level : 0), ' ');
        if (!put("{\n")) return false;
        for (auto const& [key, member] : value) {
            if (!(put(indent) && put("\"") && put(key) && put("\":") &&
                  writeValue(member, level + 1) && put(",\n")))
                return false;
        }
        bool const dense = value.beginDense() != value.endDense();
        if (value.begin() != value.end() && dense && !(put(indent) && put("- - -\n"))) return false;
        std::size_t i = 0;
        for (auto it = value.beginDense(); it != value.endDense(); ++it, ++i) {
            if (!(put(indent) && put(std::to_string(i)) && put(": ") &&
                  writeValue(*it, level + 1) && put(",\n")))
                return false;
        }
        std::string const closing(static_cast<std::size_t>(level > 1 ? 4 * (level - 1) : 0), ' ');
        if (!(put(closing) && put("}"))) return false;
        if (!print.big && out_.size() - offset >= kMinShared) {
            byHash_.emplace(print.hash, written_.size());
            written_.push_back(Written{&value, offset, 0});
        }
        return true;
    }

    // "*N"; the first reference also reserves the label "&N " of the first place.
    bool writeReference(Written& first) {
        int const label = first.label != 0 ? first.label : labels_ + 1;
        std::string const ref = "*" + std::to_string(label);
        std::size_t const need = ref.size() + (first.label != 0 ? 0 : ref.size() + 1);
        if (cut_ || out_.size() + reserved_ + need > capacity_) {
            cut_ = true;
            return false;
        }
        if (first.label == 0) {
            first.label = ++labels_;
            reserved_ += ref.size() + 1;
        }
        out_ += ref;
        return true;
    }

    Print printOf(Amf const& array) {
        Amf::Val::Array const* key = array.val().a;
        if (auto found = prints_.find(key); found != prints_.end()) return found->second;
        Print print;
        print.cost = 1;
        print.hash = mix(0, static_cast<std::uint64_t>(array.size()));
        auto add = [&](Amf const& member) {
            if (member.type() == Amf::TypeArray) {
                Print const inner = printOf(member);
                if (inner.big) return false;
                print.cost += inner.cost;
                print.hash = mix(print.hash, inner.hash);
            } else {
                std::uint64_t part = 0;
                std::size_t cost = 0;
                if (!leafPrint(member, part, cost)) return false;
                print.cost += cost;
                print.hash = mix(print.hash, part);
            }
            return print.cost <= capacity_;
        };
        bool fits = true;
        for (auto const& [name, member] : array) {
            print.cost += name.size() + 1;
            print.hash = mix(print.hash, std::hash<std::string_view>()(name));
            if (!(fits = add(member))) break;
        }
        for (auto it = array.beginDense(); fits && it != array.endDense(); ++it) fits = add(*it);
        print.big = !fits;
        return prints_.emplace(key, print).first->second;
    }

    // A plain value's share of its array's fingerprint; false when it alone
    // is too long to write.
    bool leafPrint(Amf const& value, std::uint64_t& part, std::size_t& cost) const {
        part = static_cast<std::uint64_t>(value.type()) << 56;
        cost = 1;
        switch (value.type()) {
        case Amf::TypeInteger:
        case Amf::TypeDouble:
        case Amf::TypeDate:
            part = mix(part, value.val().bits);
            break;
        case Amf::TypeString: {
            if (static_cast<std::size_t>(value.strLen()) > capacity_) return false;
            std::string copy;
            std::string_view const text = textOf(value, copy);
            part = mix(part, std::hash<std::string_view>()(text));
            cost += text.size();
            break;
        }
        case Amf::TypeByteArray: {
            std::vector<char> const& bytes = value.byteArray();
            if (bytes.size() > capacity_) return false;
            part = mix(part, std::hash<std::string_view>()({bytes.data(), bytes.size()}));
            cost += bytes.size();
            break;
        }
        default:
            break;
        }
        return true;
    }

    // Two arrays of one fingerprint, compared member by member.
    static bool equal(Amf const& a, Amf const& b) {
        if (a.type() != b.type()) return false;
        switch (a.type()) {
        case Amf::TypeInteger:
        case Amf::TypeDouble:
        case Amf::TypeDate:
            return a.val().bits == b.val().bits;
        case Amf::TypeString: {
            std::string ca, cb;
            return textOf(a, ca) == textOf(b, cb);
        }
        case Amf::TypeByteArray:
            return a.byteArray() == b.byteArray();
        case Amf::TypeArray:
            break;
        default:
            return true;
        }
        if (a.size() != b.size() || a.assocSize() != b.assocSize()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if ((*ia).first != (*ib).first || !equal((*ia).second, (*ib).second)) return false;
        for (auto ia = a.beginDense(), ib = b.beginDense(); ia != a.endDense(); ++ia, ++ib)
            if (!equal(*ia, *ib)) return false;
        return true;
    }

    std::string finish() {
        std::string text;
        if (labels_ == 0) {
            text = std::move(out_);
        } else {
            std::vector<Written const*> marked;
            for (Written const& place : written_)
                if (place.label != 0) marked.push_back(&place);
            std::sort(marked.begin(), marked.end(),
                      [](Written const* a, Written const* b) { return a->offset < b->offset; });
            text.reserve(out_.size() + reserved_ + kEllipsis.size());
            std::size_t from = 0;
            for (Written const* place : marked) {
                text.append(out_, from, place->offset - from);
                text += "&" + std::to_string(place->label) + " ";
                from = place->offset;
            }
            text.append(out_, from, std::string::npos);
        }
        if (cut_) text += kEllipsis;
        return text;
    }

    std::size_t const capacity_;
    std::string out_;
    std::size_t reserved_ = 0; // the labels still to be put in
    bool cut_ = false;
    int labels_ = 0;
    std::unordered_map<Amf::Val::Array const*, Print> prints_;
    std::unordered_multimap<std::uint64_t, std::size_t> byHash_;
    std::vector<Written> written_;
};

} // namespace

std::string dumpBounded(Amf const& value, std::size_t limit) {
    return BoundedDump(limit).run(value);
}

std::string cutToBound(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    if (limit < kEllipsis.size()) return std::string(text.substr(0, charBoundary(text, limit)));
    std::string cut(text.substr(0, charBoundary(text, limit - kEllipsis.size())));
    cut += kEllipsis;
    return cut;
}

} // namespace core
