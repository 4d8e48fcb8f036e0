// Writes small SWF movies for tests, seeds and benchmarks: the bit-field
// records (rectangles, matrices, colour transforms), shape outlines, the
// definition and control tags the kit reads, the three file headers, and
// script blocks (constant pools, methods and bodies of raw instructions).
#pragma once

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace swftest {

using Bytes = std::vector<std::uint8_t>;

class BitWriter {
public:
    void ub(std::uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) {
            cur_ = static_cast<std::uint8_t>(cur_ << 1 | ((v >> i) & 1));
            if (++count_ == 8) flush();
        }
    }
    void sb(std::int32_t v, int n) { ub(static_cast<std::uint32_t>(v), n); }
    void align() {
        if (count_ == 0) return;
        cur_ = static_cast<std::uint8_t>(cur_ << (8 - count_));
        flush();
    }
    Bytes take() {
        align();
        return std::move(bytes_);
    }
    Bytes& bytes() { return bytes_; }

private:
    void flush() {
        bytes_.push_back(cur_);
        cur_ = 0;
        count_ = 0;
    }
    Bytes bytes_;
    std::uint8_t cur_ = 0;
    int count_ = 0;
};

// Bits a signed value needs.
inline int sbits(std::int64_t v) {
    int n = 1;
    while (n < 32 && (v < -(std::int64_t{1} << (n - 1)) || v >= (std::int64_t{1} << (n - 1)))) ++n;
    return n;
}
inline int sbitsOf(std::initializer_list<std::int64_t> values) {
    int n = 1;
    for (std::int64_t v : values) n = std::max(n, sbits(v));
    return n;
}

inline void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void putString(Bytes& b, std::string const& s) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}
inline void append(Bytes& b, Bytes const& more) {
    b.insert(b.end(), more.begin(), more.end());
}

inline void rect(BitWriter& w, int x0, int x1, int y0, int y1) {
    int const n = sbitsOf({x0, x1, y0, y1});
    w.ub(static_cast<std::uint32_t>(n), 5);
    for (int v : {x0, x1, y0, y1}) w.sb(v, n);
    w.align();
}

// a, b, c, d as floats (x' = a·x + b·y + tx, y' = c·x + d·y + ty), twips.
inline Bytes matrix(float a = 1, float b = 0, float c = 0, float d = 1, int tx = 0, int ty = 0) {
    BitWriter w;
    auto fixed = [](float f) { return static_cast<std::int32_t>(f * 65536.0f); };
    bool const scale = a != 1 || d != 1;
    w.ub(scale, 1);
    if (scale) {
        int const n = sbitsOf({fixed(a), fixed(d)});
        w.ub(static_cast<std::uint32_t>(n), 5);
        w.sb(fixed(a), n);
        w.sb(fixed(d), n);
    }
    bool const rotate = b != 0 || c != 0;
    w.ub(rotate, 1);
    if (rotate) {
        int const n = sbitsOf({fixed(c), fixed(b)});
        w.ub(static_cast<std::uint32_t>(n), 5);
        w.sb(fixed(c), n);
        w.sb(fixed(b), n);
    }
    int const n = sbitsOf({tx, ty});
    w.ub(static_cast<std::uint32_t>(n), 5);
    w.sb(tx, n);
    w.sb(ty, n);
    return w.take();
}

inline Bytes tag(int code, Bytes const& body) {
    Bytes b;
    if (body.size() < 0x3f) {
        put16(b, static_cast<unsigned>(code << 6 | static_cast<int>(body.size())));
    } else {
        put16(b, static_cast<unsigned>(code << 6 | 0x3f));
        put32(b, static_cast<std::uint32_t>(body.size()));
    }
    append(b, body);
    return b;
}

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A shape outline in twips with solid fills and lines, written as
// DefineShape3.
class ShapeBuilder {
public:
    int addFill(Color c) {
        fills_.push_back(c);
        return static_cast<int>(fills_.size());
    }
    int addBitmapFill(int bitmapId, Bytes const& fillMatrix, bool clamp) {
        Bytes raw = {static_cast<std::uint8_t>(clamp ? 0x41 : 0x40)};
        put16(raw, static_cast<unsigned>(bitmapId));
        append(raw, fillMatrix);
        return addRawFill(std::move(raw));
    }
    // A linear (0x10) or radial (0x12) gradient of (ratio, colour) stops.
    int addGradientFill(std::uint8_t type, Bytes const& gradientMatrix,
                        std::vector<std::pair<int, Color>> const& stops) {
        Bytes raw = {type};
        append(raw, gradientMatrix);
        raw.push_back(static_cast<std::uint8_t>(stops.size()));
        for (auto const& [ratio, c] : stops)
            raw.insert(raw.end(), {static_cast<std::uint8_t>(ratio), c.r, c.g, c.b, c.a});
        return addRawFill(std::move(raw));
    }
    int addRawFill(Bytes raw) {
        rawFills_.push_back({static_cast<int>(fills_.size()), std::move(raw)});
        fills_.push_back({});
        return static_cast<int>(fills_.size());
    }
    int addLine(int width, Color c) {
        lines_.push_back({width, c});
        return static_cast<int>(lines_.size());
    }
    // Style change and move to (absolute).
    void moveTo(int x, int y, int fill0 = -1, int fill1 = -1, int line = -1) {
        records_.push_back({Rec::Move, x, y, 0, 0, fill0, fill1, line});
        x_ = x;
        y_ = y;
    }
    void lineTo(int x, int y) {
        records_.push_back({Rec::Line, x - x_, y - y_, 0, 0});
        x_ = x;
        y_ = y;
    }
    void curveTo(int cx, int cy, int x, int y) {
        records_.push_back({Rec::Curve, cx - x_, cy - y_, x - cx, y - cy});
        x_ = x;
        y_ = y;
    }
    void rectangle(int x0, int y0, int x1, int y1, int fill) {
        moveTo(x0, y0, fill, 0);
        lineTo(x1, y0);
        lineTo(x1, y1);
        lineTo(x0, y1);
        lineTo(x0, y0);
    }

    Bytes build(int id, int x0, int x1, int y0, int y1) const {
        BitWriter w;
        put16(w.bytes(), static_cast<unsigned>(id));
        rect(w, x0, x1, y0, y1);
        w.bytes().push_back(static_cast<std::uint8_t>(fills_.size()));
        for (std::size_t i = 0; i < fills_.size(); ++i) {
            Bytes const* raw = nullptr;
            for (auto const& [index, bytes] : rawFills_)
                if (index == static_cast<int>(i)) raw = &bytes;
            if (raw) {
                append(w.bytes(), *raw);
            } else {
                w.bytes().push_back(0);
                for (std::uint8_t v : {fills_[i].r, fills_[i].g, fills_[i].b, fills_[i].a})
                    w.bytes().push_back(v);
            }
        }
        w.bytes().push_back(static_cast<std::uint8_t>(lines_.size()));
        for (auto const& [width, c] : lines_) {
            put16(w.bytes(), static_cast<unsigned>(width));
            for (std::uint8_t v : {c.r, c.g, c.b, c.a}) w.bytes().push_back(v);
        }
        int const fillBits = 4;
        int const lineBits = 4;
        w.ub(fillBits, 4);
        w.ub(lineBits, 4);
        for (Rec const& r : records_) {
            if (r.kind == Rec::Move) {
                w.ub(0, 1);
                std::uint32_t flags = 0x01;
                if (r.fill0 >= 0) flags |= 0x02;
                if (r.fill1 >= 0) flags |= 0x04;
                if (r.line >= 0) flags |= 0x08;
                w.ub(flags, 5);
                int const n = sbitsOf({r.a, r.b});
                w.ub(static_cast<std::uint32_t>(n), 5);
                w.sb(r.a, n);
                w.sb(r.b, n);
                if (r.fill0 >= 0) w.ub(static_cast<std::uint32_t>(r.fill0), fillBits);
                if (r.fill1 >= 0) w.ub(static_cast<std::uint32_t>(r.fill1), fillBits);
                if (r.line >= 0) w.ub(static_cast<std::uint32_t>(r.line), lineBits);
            } else if (r.kind == Rec::Line) {
                int const n = std::max(2, sbitsOf({r.a, r.b}));
                w.ub(1, 1);
                w.ub(1, 1);
                w.ub(static_cast<std::uint32_t>(n - 2), 4);
                w.ub(1, 1); // general line
                w.sb(r.a, n);
                w.sb(r.b, n);
            } else {
                int const n = std::max(2, sbitsOf({r.a, r.b, r.c, r.d}));
                w.ub(1, 1);
                w.ub(0, 1);
                w.ub(static_cast<std::uint32_t>(n - 2), 4);
                for (int v : {r.a, r.b, r.c, r.d}) w.sb(v, n);
            }
        }
        w.ub(0, 6); // end of shape
        return tag(32, w.take());
    }

private:
    struct Rec {
        enum Kind { Move, Line, Curve } kind;
        int a = 0, b = 0, c = 0, d = 0;
        int fill0 = -1, fill1 = -1, line = -1;
    };
    std::vector<Color> fills_;
    std::vector<std::pair<int, Bytes>> rawFills_;
    std::vector<std::pair<int, Color>> lines_;
    std::vector<Rec> records_;
    int x_ = 0, y_ = 0;
};

// A circle of eight curves around (cx, cy), radius r, twips; `fill0` is the
// fill on its left as drawn (0 none), `fill1` on its right.
inline void circle(ShapeBuilder& s, int cx, int cy, int r, int fill0, int fill1) {
    double const step = 3.14159265358979 / 4;
    double const far = r / std::cos(step / 2);
    s.moveTo(cx + r, cy, fill0, fill1);
    for (int i = 1; i <= 8; ++i) {
        double const mid = (i - 0.5) * step;
        s.curveTo(cx + static_cast<int>(std::lround(far * std::cos(mid))),
                  cy + static_cast<int>(std::lround(far * std::sin(mid))),
                  cx + static_cast<int>(std::lround(r * std::cos(i * step))),
                  cy + static_cast<int>(std::lround(r * std::sin(i * step))));
    }
}

// A solid rectangle shape, twips.
inline Bytes rectShape(int id, int x0, int y0, int x1, int y1, Color c) {
    ShapeBuilder s;
    s.rectangle(x0, y0, x1, y1, s.addFill(c));
    return s.build(id, x0, x1, y0, y1);
}

struct Place {
    int depth = 1;
    int id = -1; // -1: none (a move)
    Bytes matrix;
    std::string name;
    int clipDepth = 0;
    bool move = false;
};

inline Bytes placeObject2(Place const& p) {
    Bytes b;
    std::uint8_t flags = 0;
    if (p.move) flags |= 0x01;
    if (p.id >= 0) flags |= 0x02;
    if (!p.matrix.empty()) flags |= 0x04;
    if (!p.name.empty()) flags |= 0x20;
    if (p.clipDepth) flags |= 0x40;
    b.push_back(flags);
    put16(b, static_cast<unsigned>(p.depth));
    if (p.id >= 0) put16(b, static_cast<unsigned>(p.id));
    append(b, p.matrix);
    if (!p.name.empty()) putString(b, p.name);
    if (p.clipDepth) put16(b, static_cast<unsigned>(p.clipDepth));
    return tag(26, b);
}

inline Bytes placeAt(int depth, int id, Bytes matrix = {}, std::string name = {},
                     int clipDepth = 0) {
    Place p;
    p.depth = depth;
    p.id = id;
    p.matrix = std::move(matrix);
    p.name = std::move(name);
    p.clipDepth = clipDepth;
    return placeObject2(p);
}

inline Bytes removeObject2(int depth) {
    Bytes b;
    put16(b, static_cast<unsigned>(depth));
    return tag(28, b);
}
inline Bytes showFrame() {
    return tag(1, {});
}
inline Bytes endTag() {
    return tag(0, {});
}
inline Bytes frameLabel(std::string const& label) {
    Bytes b;
    putString(b, label);
    return tag(43, b);
}
inline Bytes backgroundColor(Color c) {
    return tag(9, {c.r, c.g, c.b});
}

inline Bytes exportAssets(std::vector<std::pair<int, std::string>> const& entries, int code = 56) {
    Bytes b;
    put16(b, static_cast<unsigned>(entries.size()));
    for (auto const& [id, name] : entries) {
        put16(b, static_cast<unsigned>(id));
        putString(b, name);
    }
    return tag(code, b);
}

// `frames` holds the control tags of each frame; ShowFrame follows each.
inline Bytes defineSprite(int id, std::vector<Bytes> const& frames) {
    Bytes b;
    put16(b, static_cast<unsigned>(id));
    put16(b, static_cast<unsigned>(frames.size()));
    for (Bytes const& f : frames) {
        append(b, f);
        append(b, showFrame());
    }
    append(b, endTag());
    return tag(39, b);
}

inline Bytes zlibOf(Bytes const& in) {
    uLongf size = compressBound(static_cast<uLong>(in.size()));
    Bytes out(size);
    compress2(out.data(), &size, in.data(), static_cast<uLong>(in.size()), 6);
    out.resize(size);
    return out;
}

// Lossless (format 5) with alpha: `argb` holds premultiplied pixels as
// A, R, G, B bytes; without alpha the same layout with A ignored.
inline Bytes lossless(int id, int w, int h, Bytes const& argb, bool alpha) {
    Bytes b;
    put16(b, static_cast<unsigned>(id));
    b.push_back(5);
    put16(b, static_cast<unsigned>(w));
    put16(b, static_cast<unsigned>(h));
    append(b, zlibOf(argb));
    return tag(alpha ? 36 : 20, b);
}

inline Bytes jpeg2(int id, Bytes const& jpeg) {
    Bytes b;
    put16(b, static_cast<unsigned>(id));
    append(b, jpeg);
    return tag(21, b);
}

inline Bytes jpeg3(int id, Bytes const& jpeg, Bytes const& alpha) {
    Bytes b;
    put16(b, static_cast<unsigned>(id));
    put32(b, static_cast<std::uint32_t>(jpeg.size()));
    append(b, jpeg);
    append(b, zlibOf(alpha));
    return tag(35, b);
}

// The whole file. `kind` 'F', 'C' or 'Z'; stage in pixels.
inline Bytes movie(Bytes const& tags, char kind = 'F', int widthPx = 550, int heightPx = 400,
                   int rate = 31, int frames = 1, std::uint32_t declaredLength = 0) {
    BitWriter w;
    rect(w, 0, widthPx * 20, 0, heightPx * 20);
    Bytes body = w.take();
    put16(body, static_cast<unsigned>(rate << 8));
    put16(body, static_cast<unsigned>(frames));
    append(body, tags);
    append(body, endTag());
    Bytes out = {static_cast<std::uint8_t>(kind), 'W', 'S', 10};
    put32(out, declaredLength ? declaredLength : static_cast<std::uint32_t>(body.size() + 8));
    if (kind == 'F') {
        append(out, body);
    } else if (kind == 'C') {
        append(out, zlibOf(body));
    } else {
        lzma_options_lzma options;
        lzma_lzma_preset(&options, 6);
        lzma_stream ls = LZMA_STREAM_INIT;
        if (lzma_alone_encoder(&ls, &options) != LZMA_OK) return {};
        Bytes alone(body.size() + body.size() / 2 + 1024);
        ls.next_in = body.data();
        ls.avail_in = body.size();
        ls.next_out = alone.data();
        ls.avail_out = alone.size();
        while (lzma_code(&ls, LZMA_FINISH) == LZMA_OK) {
        }
        alone.resize(alone.size() - ls.avail_out);
        lzma_end(&ls);
        // The .lzma header is 5 property bytes and an 8-byte size; a movie
        // keeps the properties and the compressed length instead.
        put32(out, static_cast<std::uint32_t>(alone.size() - 13));
        out.insert(out.end(), alone.begin(), alone.begin() + 5);
        out.insert(out.end(), alone.begin() + 13, alone.end());
    }
    return out;
}

// A script block: constant pools, methods and bodies of raw instructions.
class AbcWriter {
public:
    int string(std::string const& s) {
        for (std::size_t i = 0; i < strings_.size(); ++i)
            if (strings_[i] == s) return static_cast<int>(i) + 1;
        strings_.push_back(s);
        return static_cast<int>(strings_.size());
    }
    int qname(std::string const& s) {
        names_.push_back(string(s));
        return static_cast<int>(names_.size());
    }
    int multinameCount() const { return static_cast<int>(names_.size()) + 1; }
    int intConst(std::int32_t v) {
        ints_.push_back(v);
        return static_cast<int>(ints_.size());
    }
    int uintConst(std::uint32_t v) {
        uints_.push_back(v);
        return static_cast<int>(uints_.size());
    }
    int doubleConst(double v) {
        doubles_.push_back(v);
        return static_cast<int>(doubles_.size());
    }
    int method(std::string const& name = {}) {
        methods_.push_back(name.empty() ? 0 : string(name));
        return static_cast<int>(methods_.size()) - 1;
    }
    void body(int method, Bytes const& code) { bodies_.push_back({method, code}); }

    static void u30(Bytes& b, std::uint32_t v) {
        do {
            std::uint8_t byte = v & 0x7f;
            v >>= 7;
            if (v) byte |= 0x80;
            b.push_back(byte);
        } while (v);
    }

    Bytes build() const {
        Bytes b;
        put16(b, 16);
        put16(b, 46);
        u30(b, static_cast<std::uint32_t>(ints_.size() + 1));
        for (std::int32_t v : ints_) u30(b, static_cast<std::uint32_t>(v));
        u30(b, static_cast<std::uint32_t>(uints_.size() + 1));
        for (std::uint32_t v : uints_) u30(b, v);
        u30(b, static_cast<std::uint32_t>(doubles_.size() + 1));
        for (double v : doubles_) {
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
        u30(b, static_cast<std::uint32_t>(strings_.size() + 1));
        for (std::string const& s : strings_) {
            u30(b, static_cast<std::uint32_t>(s.size()));
            b.insert(b.end(), s.begin(), s.end());
        }
        u30(b, 2); // one namespace: the public package
        b.push_back(0x16);
        u30(b, 0);
        u30(b, 1); // no namespace sets
        u30(b, static_cast<std::uint32_t>(names_.size() + 1));
        for (int s : names_) {
            b.push_back(0x07);
            u30(b, 1);
            u30(b, static_cast<std::uint32_t>(s));
        }
        u30(b, static_cast<std::uint32_t>(methods_.size()));
        for (int name : methods_) {
            u30(b, 0); // parameters
            u30(b, 0); // return type
            u30(b, static_cast<std::uint32_t>(name));
            b.push_back(0);
        }
        u30(b, 0); // metadata
        u30(b, 0); // classes
        u30(b, 0); // scripts
        u30(b, static_cast<std::uint32_t>(bodies_.size()));
        for (auto const& [method, code] : bodies_) {
            u30(b, static_cast<std::uint32_t>(method));
            for (int i = 0; i < 4; ++i) u30(b, 1);
            u30(b, static_cast<std::uint32_t>(code.size()));
            append(b, code);
            u30(b, 0); // exceptions
            u30(b, 0); // traits
        }
        return b;
    }

    // The DoABC tag of this block.
    Bytes tag(std::string const& name = "frame1") const {
        Bytes b;
        put32(b, 1);
        putString(b, name);
        append(b, build());
        return swftest::tag(82, b);
    }

private:
    std::vector<std::int32_t> ints_;
    std::vector<std::uint32_t> uints_;
    std::vector<double> doubles_;
    std::vector<std::string> strings_;
    std::vector<int> names_;
    std::vector<int> methods_;
    std::vector<std::pair<int, Bytes>> bodies_;
};

} // namespace swftest
