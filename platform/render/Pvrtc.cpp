#include "platform/render/Pvrtc.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kMaxSide = 16384;

struct Argb {
    int a, r, g, b; // alpha 4 bits, colours 5 bits
};

struct Word {
    std::uint32_t modulation;
    bool punchThrough; // the mode bit M
    Argb colorA;
    Argb colorB;
};

bool isPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int wrap(int v, int n) {
    return ((v % n) + n) % n;
}

int field(std::uint32_t c, int shift, int bits) {
    return static_cast<int>((c >> shift) & ((1u << bits) - 1));
}

// 4- and 3-bit channels widened to 5 bits by repeating their top bits; a
// 3-bit alpha gets a zero below it.
int expand4(int c) {
    return (c << 1) | (c >> 3);
}
int expand3(int c) {
    return (c << 2) | (c >> 1);
}

Argb colorB(std::uint32_t c) {
    if (c & 0x8000) return {15, field(c, 10, 5), field(c, 5, 5), field(c, 0, 5)};
    return {field(c, 12, 3) << 1, expand4(field(c, 8, 4)), expand4(field(c, 4, 4)),
            expand4(field(c, 0, 4))};
}

Argb colorA(std::uint32_t c) {
    if (c & 0x8000) return {15, field(c, 10, 5), field(c, 5, 5), expand4(field(c, 1, 4))};
    return {field(c, 12, 3) << 1, expand4(field(c, 8, 4)), expand4(field(c, 4, 4)),
            expand3(field(c, 1, 3))};
}

std::uint32_t readLE32(std::uint8_t const* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

// Bits of X and Y interleaved (Y lowest) for as long as both have them; the
// rest of the longer side's bits go on top.
std::size_t mortonIndex(int x, int y, int wordsWide, int wordsHigh) {
    int minDim = std::min(wordsWide, wordsHigh);
    std::size_t offset = 0;
    int shift = 0;
    for (int mask = 1; mask < minDim; mask <<= 1, ++shift)
        offset |= static_cast<std::size_t>(((y & mask) | ((x & mask) << 1))) << shift;
    offset |= static_cast<std::size_t>((x | y) >> shift) << (shift * 2);
    return offset;
}

class Decoder {
public:
    Decoder(std::uint8_t const* data, int wordsWide, int wordsHigh, bool twoBpp)
        : wide_(wordsWide), high_(wordsHigh), twoBpp_(twoBpp), blockW_(twoBpp ? 8 : 4) {
        words_.resize(static_cast<std::size_t>(wide_) * static_cast<std::size_t>(high_));
        for (int y = 0; y < high_; ++y)
            for (int x = 0; x < wide_; ++x) {
                std::uint8_t const* p = data + mortonIndex(x, y, wide_, high_) * 8;
                std::uint32_t color = readLE32(p + 4);
                words_[index(x, y)] = {readLE32(p), (color & 1) != 0, colorA(color & 0xFFFF),
                                       colorB(color >> 16)};
            }
    }

    // The pixel at (x, y) of the decoded area, as R, G, B, A.
    void pixel(int x, int y, std::uint8_t* out) const {
        int lowX = floorDiv(x - blockW_ / 2, blockW_);
        int lowY = floorDiv(y - 2, 4);
        int xr = x - blockW_ / 2 - lowX * blockW_;
        int yr = y - 2 - lowY * 4;
        Word const& p = word(lowX, lowY);
        Word const& q = word(lowX + 1, lowY);
        Word const& r = word(lowX, lowY + 1);
        Word const& s = word(lowX + 1, lowY + 1);
        int wp = (blockW_ - xr) * (4 - yr), wq = xr * (4 - yr);
        int wr = (blockW_ - xr) * yr, ws = xr * yr;
        auto mix = [&](int Argb::*channel, Argb Word::*color) {
            return (p.*color).*channel * wp + (q.*color).*channel * wq + (r.*color).*channel * wr +
                   (s.*color).*channel * ws;
        };
        int a[4], b[4];
        int Argb::*channels[4] = {&Argb::r, &Argb::g, &Argb::b, &Argb::a};
        for (int i = 0; i < 4; ++i) {
            int ca = mix(channels[i], &Word::colorA), cb = mix(channels[i], &Word::colorB);
            // Fixed point with 4 (2bpp: 5) fraction bits, to 8 bits.
            if (i < 3) {
                a[i] = twoBpp_ ? ca / 4 + ca / 128 : ca / 2 + ca / 64;
                b[i] = twoBpp_ ? cb / 4 + cb / 128 : cb / 2 + cb / 64;
            } else {
                a[i] = twoBpp_ ? ca / 2 + ca / 32 : ca + ca / 16;
                b[i] = twoBpp_ ? cb / 2 + cb / 32 : cb + cb / 16;
            }
        }
        bool punch = false;
        int weight = twoBpp_ ? weight2(x, y) : weight4(x, y, punch);
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<std::uint8_t>((a[i] * (8 - weight) + b[i] * weight) / 8);
        if (punch) out[3] = 0;
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(wide_) +
               static_cast<std::size_t>(x);
    }
    Word const& word(int x, int y) const { return words_[index(wrap(x, wide_), wrap(y, high_))]; }

    int weight4(int x, int y, bool& punch) const {
        static constexpr int kStandard[4] = {0, 3, 5, 8};
        static constexpr int kPunch[4] = {0, 4, 4, 8};
        Word const& w = words_[index(x / 4, y / 4)];
        int bits = (w.modulation >> (2 * ((y % 4) * 4 + x % 4))) & 3;
        if (!w.punchThrough) return kStandard[bits];
        punch = bits == 2;
        return kPunch[bits];
    }

    // The 2-bit modulation value of a pixel whose value is stored (or, in
    // the 1-bit mode, every pixel), anywhere in the image.
    int stored2(int x, int y) const {
        x = wrap(x, wide_ * 8);
        y = wrap(y, high_ * 4);
        Word const& w = words_[index(x / 8, y / 4)];
        int xo = x % 8, yo = y % 4;
        if (!w.punchThrough) return ((w.modulation >> (yo * 8 + xo)) & 1) ? 3 : 0;
        int i = yo * 4 + xo / 2;
        // The first sample, and the centre one in the one-way modes, have a
        // single bit: the other holds the mode.
        if (i == 0) return (w.modulation & 2) ? 3 : 0;
        if (i == 10 && (w.modulation & 1)) return ((w.modulation >> 21) & 1) ? 3 : 0;
        return static_cast<int>((w.modulation >> (2 * i)) & 3);
    }

    int weight2(int x, int y) const {
        static constexpr int kWeights[4] = {0, 3, 5, 8};
        Word const& w = words_[index(x / 8, y / 4)];
        if (!w.punchThrough || ((x ^ y) & 1) == 0) return kWeights[stored2(x, y)];
        auto at = [&](int dx, int dy) { return kWeights[stored2(x + dx, y + dy)]; };
        if (!(w.modulation & 1)) return (at(-1, 0) + at(1, 0) + at(0, -1) + at(0, 1) + 2) / 4;
        if ((w.modulation >> 20) & 1) return (at(0, -1) + at(0, 1) + 1) / 2;
        return (at(-1, 0) + at(1, 0) + 1) / 2;
    }

    int wide_, high_;
    bool twoBpp_;
    int blockW_;
    std::vector<Word> words_;
};

} // namespace

std::size_t pvrtcDataSize(int width, int height, bool twoBitsPerPixel) {
    if (width <= 0 || height <= 0) return 0;
    std::size_t wordsWide =
        static_cast<std::size_t>(std::max(width / (twoBitsPerPixel ? 8 : 4), 2));
    std::size_t wordsHigh = static_cast<std::size_t>(std::max(height / 4, 2));
    return wordsWide * wordsHigh * 8;
}

bool decodePVRTC(std::uint8_t const* data, std::size_t size, int width, int height,
                 bool twoBitsPerPixel, std::vector<std::uint8_t>& rgba) {
    rgba.clear();
    if (!data || !isPowerOfTwo(width) || !isPowerOfTwo(height) || width > kMaxSide ||
        height > kMaxSide || size < pvrtcDataSize(width, height, twoBitsPerPixel))
        return false;
    int wordsWide = std::max(width / (twoBitsPerPixel ? 8 : 4), 2);
    int wordsHigh = std::max(height / 4, 2);
    Decoder decoder(data, wordsWide, wordsHigh, twoBitsPerPixel);
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* out = rgba.data();
    // A level smaller than its words shows their upper left corner.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, out += 4) decoder.pixel(x, y, out);
    return true;
}

} // namespace engine
