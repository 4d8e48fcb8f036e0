/*
 * Checks that PVR files decode to the right pixels, from header parsing through to what GL draws.
 * The plain formats run from one table: a small picture is packed per kind, wrapped as a file,
 * loaded by PvrImage, and its RGBA output compared with what that kind can hold. PVRTC tests
 * instead build words by hand, place them in twiddled order and compare the software decoder with
 * colours worked out by small helpers. Other tests feed damaged files and expect a clean refusal.
 * The last group uploads through TextureCache and samples the frame, so it needs the GL fixture,
 * while the rest call the decoders directly.
 */
#include "GLTestSupport.h"

#include "platform/base/Ccz.h"
#include "platform/render/PvrImage.h"
#include "platform/render/Pvrtc.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <optional>

using engine::PixelFormat;
using engine::PvrImage;
using gltest::Bytes;
using gltest::kBlue;
using gltest::kRed;
using gltest::Rgba;

namespace {

// 4 × 2 with every channel 0 or 255, so every kind holds it exactly.
std::vector<Rgba> const kPicture = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255},
    {0, 0, 0, 255},   {0, 0, 0, 0},     {255, 255, 0, 0}, {255, 0, 255, 255},
};

// Low byte first, whatever the host's byte order. Opaque red in RGBA4444 is 0xF00F, which goes out
// as 0x0F, 0xF0.
void put16(Bytes& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// One row of the format table. pack() writes a pixel as the file holds it and seen() gives the
// RGBA expected back, so a format that drops channels needs both to agree on what is lost.
struct Kind {
    char const* name;
    std::uint32_t v2Type;
    // The two halves of the version 3 format, passed to pvrV3() in this order. Empty for RGB555,
    // so a test must check it before use unless it takes a row known to have it.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> v3;
    // The format expected after loading, which can differ from the file's own layout: BGRA8888
    // becomes RGBA8888 and RGB555 becomes RGBA5551.
    PixelFormat stored;
    std::function<void(Rgba const&, Bytes&)> pack;
    // What GL (and decodeToRGBA) makes of a pixel of the picture.
    std::function<Rgba(Rgba const&)> seen;
};

// Exact even for narrow channels, because the picture holds only 0 and 255: a 4-bit 15 or a 1-bit
// 1 widens back to 255.
Rgba same(Rgba const& p) {
    return p;
}
// For kinds without alpha: the clear black pixel {0, 0, 0, 0} must come back as {0, 0, 0, 255}.
Rgba opaque(Rgba const& p) {
    return {p[0], p[1], p[2], 255};
}

// Order matters: two tests take kinds()[0] and read its v3 unchecked, while pairing its pixels
// with v2 type 0x12. The first row must therefore stay RGBA8888.
std::vector<Kind> const& kinds() {
    using gltest::bits4;
    using gltest::chars4;
    static std::vector<Kind> const all = {
        {"RGBA8888",
         0x12,
         {{chars4("rgba"), bits4(8, 8, 8, 8)}},
         PixelFormat::RGBA8888,
         [](Rgba const& p, Bytes& o) {
             for (int c : p) o.push_back(static_cast<std::uint8_t>(c));
         },
         same},
        {"BGRA8888",
         0x1A,
         {{chars4("bgra"), bits4(8, 8, 8, 8)}},
         PixelFormat::RGBA8888,
         [](Rgba const& p, Bytes& o) {
             // Blue goes first, so opaque red is written 0, 0, 255, 255. As the stored format is
             // RGBA8888, the loader has to swap red and blue for the comparison to hold.
             for (int c : {p[2], p[1], p[0], p[3]}) o.push_back(static_cast<std::uint8_t>(c));
         },
         same},
        {"RGBA4444",
         0x10,
         {{chars4("rgba"), bits4(4, 4, 4, 4)}},
         PixelFormat::RGBA4444,
         [](Rgba const& p, Bytes& o) {
             // Each channel keeps its top four bits, red highest. Opaque green gives 0x0F0F.
             put16(o, (p[0] >> 4) << 12 | (p[1] >> 4) << 8 | (p[2] >> 4) << 4 | (p[3] >> 4));
         },
         same},
        {"RGBA5551",
         0x11,
         {{chars4("rgba"), bits4(5, 5, 5, 1)}},
         PixelFormat::RGBA5551,
         [](Rgba const& p, Bytes& o) {
             // Alpha is the lowest bit, set from 128 upwards. Opaque magenta is 31 << 11 | 31 << 1
             // | 1 = 0xF83F.
             put16(o, (p[0] >> 3) << 11 | (p[1] >> 3) << 6 | (p[2] >> 3) << 1 | (p[3] >> 7));
         },
         same},
        {"RGB565",
         0x13,
         {{chars4("rgb"), bits4(5, 6, 5, 0)}},
         PixelFormat::RGB565,
         [](Rgba const& p, Bytes& o) {
             // Green keeps six bits, the others five: pure green is 63 << 5 = 0x07E0.
             put16(o, (p[0] >> 3) << 11 | (p[1] >> 2) << 5 | (p[2] >> 3));
         },
         opaque},
        {"RGB555", 0x14, std::nullopt, PixelFormat::RGBA5551,
         [](Rgba const& p, Bytes& o) {
             // The top bit stays 0 and there is no alpha. Red is 0x7C00 in the file but 0xF801 as
             // opaque RGBA5551, so loading must shift the colour up one bit and set the lowest.
             put16(o, (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
         },
         opaque},
        {"RGB888",
         0x15,
         {{chars4("rgb"), bits4(8, 8, 8, 0)}},
         PixelFormat::RGB888,
         [](Rgba const& p, Bytes& o) {
             for (int c = 0; c < 3; ++c) o.push_back(static_cast<std::uint8_t>(p[c]));
         },
         opaque},
        {"A8",
         0x1B,
         {{chars4("a"), bits4(8, 0, 0, 0)}},
         PixelFormat::A8,
         [](Rgba const& p, Bytes& o) { o.push_back(static_cast<std::uint8_t>(p[3])); },
         [](Rgba const& p) {
             // Only alpha survives, and the colour reads as black rather than white.
             return Rgba{0, 0, 0, p[3]};
         }},
        {"L8",
         0x16,
         {{chars4("l"), bits4(8, 0, 0, 0)}},
         PixelFormat::L8,
         [](Rgba const& p, Bytes& o) { o.push_back(static_cast<std::uint8_t>(p[0])); },
         [](Rgba const& p) {
             // Red alone was packed as the luminance, so blue comes back as opaque black and the
             // clear yellow {255, 255, 0, 0} as opaque white.
             return Rgba{p[0], p[0], p[0], 255};
         }},
        {"LA88",
         0x17,
         {{chars4("la"), bits4(8, 8, 0, 0)}},
         PixelFormat::LA88,
         [](Rgba const& p, Bytes& o) {
             o.push_back(static_cast<std::uint8_t>(p[0]));
             o.push_back(static_cast<std::uint8_t>(p[3]));
         },
         [](Rgba const& p) {
             return Rgba{p[0], p[0], p[0], p[3]};
         }},
    };
    return all;
}

// Rows follow each other without padding, so the size is 8 pixels times the pixel size: 32 bytes
// for RGBA8888, 24 for RGB888, 8 for A8.
Bytes packed(Kind const& k) {
    Bytes out;
    for (Rgba const& p : kPicture) k.pack(p, out);
    return out;
}

// Always 32 bytes, four per pixel, in the picture's own order, so it compares directly with the
// output of decodeToRGBA().
Bytes expected(Kind const& k) {
    Bytes out;
    for (Rgba const& p : kPicture)
        for (int c : k.seen(p)) out.push_back(static_cast<std::uint8_t>(c));
    return out;
}

// --- PVRTC words, written the way the format lays them out ----------------

int log2of(int v) {
    // Gives the smallest n with 1 << n at least v: 1 gives 0 and 8 gives 3. It is exact only for
    // powers of two, which is what twiddle() needs.
    int n = 0;
    while ((1 << n) < v) ++n;
    return n;
}

// Y and X bits interleaved (Y lowest) while both last, then the longer
// side's bits.
std::size_t twiddle(int x, int y, int wide, int high) {
    // The index of a word in the file. For 4 × 2 words one bit pair is interleaved, then x's
    // second bit follows: (0, 1) is 1, (1, 0) is 2, (2, 0) is 4 and (3, 1) is 7. With power-of-two
    // sides each word gets its own index below wide * high.
    std::size_t out = 0;
    int bit = 0, both = std::min(log2of(wide), log2of(high));
    for (int i = 0; i < both; ++i) {
        out |= static_cast<std::size_t>((y >> i) & 1) << bit++;
        out |= static_cast<std::size_t>((x >> i) & 1) << bit++;
    }
    for (int i = both; i < log2of(wide); ++i)
        out |= static_cast<std::size_t>((x >> i) & 1) << bit++;
    for (int i = both; i < log2of(high); ++i)
        out |= static_cast<std::size_t>((y >> i) & 1) << bit++;
    return out;
}

// One 8-byte block as pvrtcWords() stores it, modulation in the first four bytes and colours in
// the next four.
struct TcWord {
    std::uint32_t modulation;
    std::uint32_t colors; // colour A in the low half, B in the high one
};

// The sides count words, not pixels, and must be powers of two or twiddle() could point past the
// buffer. word() is asked for each position in plain row order; only the place where its result
// lands is twiddled.
Bytes pvrtcWords(int wide, int high, std::function<TcWord(int, int)> word) {
    Bytes out(static_cast<std::size_t>(wide * high) * 8);
    for (int y = 0; y < high; ++y)
        for (int x = 0; x < wide; ++x) {
            TcWord w = word(x, y);
            std::size_t at = twiddle(x, y, wide, high) * 8;
            gltest::putLE32(out, at, w.modulation);
            gltest::putLE32(out, at + 4, w.colors);
        }
    return out;
}

// Blue has four bits and sits one place up, because bit 0 is the mode flag that colors() sets.
// Opaque red is 0xFC00.
std::uint32_t opaqueA(int r5, int g5, int b4) {
    return 0x8000u | static_cast<std::uint32_t>(r5 << 10 | g5 << 5 | b4 << 1);
}
// Colour B shares its half with no flag, so its blue has the full five bits: opaque blue is
// 0x801F.
std::uint32_t opaqueB(int r5, int g5, int b5) {
    return 0x8000u | static_cast<std::uint32_t>(r5 << 10 | g5 << 5 | b5);
}
// With red as A and blue as B this gives 0x801FFC00, or 0x801FFC01 with the mode bit set.
std::uint32_t colors(std::uint32_t a, std::uint32_t b, bool mode) {
    return a | (b << 16) | (mode ? 1u : 0u);
}
// Repeats the top three bits at the bottom so the range ends meet 0 and 255: 31 gives 248 + 7 =
// 255, and 3 gives 24.
int widen5(int v) {
    return (v << 3) | (v >> 2);
}

// The weight is in eighths of b, from 0 to 8, and the division rounds down as the expected pixels
// require. Red to blue at 3 is {159, 0, 95, 255}.
Rgba mixed(Rgba a, Rgba b, int weight) {
    Rgba out;
    for (int c = 0; c < 4; ++c) out[c] = (a[c] * (8 - weight) + b[c] * weight) / 8;
    return out;
}

Rgba at(Bytes const& rgba, int width, int x, int y) {
    std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

} // namespace

TEST(PvrDecodeTest, EveryKindInEveryContainerAndWrappingGivesThePicture) {
    // RGB555 has no version 3 form, so the ten kinds make 19 files, each loaded in three
    // wrappings.
    for (Kind const& k : kinds()) {
        Bytes data = packed(k);
        std::vector<std::pair<std::string, Bytes>> files;
        std::uint32_t alpha = 0x8000;
        files.emplace_back("v2", gltest::pvrV2(k.v2Type | alpha, 4, 2, data));
        if (k.v3)
            files.emplace_back(
                "v3", gltest::pvrV3(k.v3->first, k.v3->second, 0, 4, 2, data, 1, Bytes(13, 'm')));
        for (auto const& [container, file] : files)
            for (auto const& [wrapping, bytes] : {std::pair<std::string, Bytes>{"plain", file},
                                                  {"gzip", gltest::gzipOf(file)},
                                                  {"ccz", gltest::cczOf(file)}}) {
                SCOPED_TRACE(std::string(k.name) + " " + container + " " + wrapping);
                PvrImage pvr;
                ASSERT_TRUE(pvr.initWithData(bytes.data(), bytes.size()));
                // Checked apart from the pixels, since a wrong stored format could still decode to
                // the right RGBA.
                EXPECT_EQ(pvr.getFormat(), k.stored);
                EXPECT_EQ(pvr.getWidth(), 4);
                EXPECT_EQ(pvr.getHeight(), 2);
                Bytes rgba;
                ASSERT_TRUE(pvr.decodeToRGBA(0, rgba));
                EXPECT_EQ(rgba, expected(k));
            }
    }
}

TEST(PvrDecodeTest, OnlyAVersion3FlagMakesPremultipliedAlpha) {
    Kind const& k = kinds()[0];
    Bytes data = packed(k);
    struct Case {
        Bytes file;
        bool premultiplied;
    } const cases[] = {
        {gltest::pvrV3(k.v3->first, k.v3->second, 0x02, 4, 2, data), true},
        {gltest::pvrV3(k.v3->first, k.v3->second, 0, 4, 2, data), false},
        {gltest::pvrV2(0x12 | 0x8000, 4, 2, data), false},
    };
    for (Case const& c : cases) {
        PvrImage pvr;
        ASSERT_TRUE(pvr.initWithData(c.file.data(), c.file.size()));
        EXPECT_EQ(pvr.hasPremultipliedAlpha(), c.premultiplied);
    }
}

TEST(PvrDecodeTest, MipmapLevelsFollowTheTopLevel) {
    // 4 × 2, 2 × 1, 1 × 1 of RGBA8888.
    Bytes data(4 * 2 * 4 + 2 * 1 * 4 + 4, 9);
    // The last argument counts the levels below the top one: 2 here, and three levels come out.
    Bytes file = gltest::pvrV2(0x12 | 0x100, 4, 2, data, 2);
    PvrImage pvr;
    ASSERT_TRUE(pvr.initWithData(file.data(), file.size()));
    ASSERT_EQ(pvr.getLevels().size(), 3u);
    EXPECT_EQ(pvr.getLevels()[1].width, 2);
    EXPECT_EQ(pvr.getLevels()[2].height, 1);
    // The top level takes 32 bytes and the second 8, so the third starts at 40.
    EXPECT_EQ(pvr.getLevels()[2].offset, 40u);
}

TEST(PvrDecodeTest, Pvrtc4ModulatesBetweenItsTwoColours) {
    // 8 × 8: every word red (A) and blue (B); pixel (x, y) takes modulation
    // value (x + y) % 4, weights 0, 3/8, 5/8 and 1 of B.
    auto data = pvrtcWords(2, 2, [](int, int) {
        std::uint32_t mod = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                mod |= static_cast<std::uint32_t>((x + y) % 4) << (2 * (y * 4 + x));
        // Every word has the same two colours, so interpolating between words changes nothing and
        // the modulation alone decides each pixel.
        return TcWord{mod, colors(opaqueA(31, 0, 0), opaqueB(0, 0, 31), false)};
    });
    Bytes rgba;
    ASSERT_TRUE(engine::decodePVRTC(data.data(), data.size(), 8, 8, false, rgba));
    int const weights[4] = {0, 3, 5, 8};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(at(rgba, 8, x, y), mixed(kRed, kBlue, weights[(x % 4 + y % 4) % 4]))
                << x << "," << y;

    // Punch-through mode: value 2 is half way and fully clear.
    auto punch = pvrtcWords(2, 2, [](int, int) {
        // 0xAA… is the value 2 in all sixteen pixels. The mode bit turns it from 5/8 of B into an
        // even mix with alpha 0, and 255 / 2 rounds down to 127.
        return TcWord{0xAAAAAAAAu, colors(opaqueA(31, 0, 0), opaqueB(0, 0, 31), true)};
    });
    ASSERT_TRUE(engine::decodePVRTC(punch.data(), punch.size(), 8, 8, false, rgba));
    EXPECT_EQ(at(rgba, 8, 3, 5), (Rgba{127, 0, 127, 0}));
}

TEST(PvrDecodeTest, Pvrtc4UpscalesColoursBetweenBlockCentresAndWraps) {
    // 16 × 8: 4 × 2 words, each with its own colour A; only A shows.
    auto red = [](int x, int y) { return 4 * x + 8 * y + 3; };
    auto data = pvrtcWords(4, 2, [&](int x, int y) {
        // Modulation 0 shows pure A. red() runs from 3 to 23, so it and its complement to 31 both
        // fit five bits.
        return TcWord{0, colors(opaqueA(red(x, y), 31 - red(x, y), 7), opaqueB(0, 0, 0), false)};
    });
    Bytes rgba;
    ASSERT_TRUE(engine::decodePVRTC(data.data(), data.size(), 16, 8, false, rgba));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            // A 4 × 4 word's own colour appears unmixed at its pixel (2, 2); for word (1, 0) that
            // is pixel (6, 2).
            Rgba centre = at(rgba, 16, 4 * x + 2, 4 * y + 2);
            EXPECT_EQ(centre[0], widen5(red(x, y))) << x << "," << y;
            EXPECT_EQ(centre[1], widen5(31 - red(x, y))) << x << "," << y;
            // A's four-bit blue is first widened to five bits, 7 to 14, and then to eight, 115.
            EXPECT_EQ(centre[2], widen5((7 << 1) | (7 >> 3)));
            EXPECT_EQ(centre[3], 255);
        }
    // Half way between the centres of words 1 and 2 of the top row, and at
    // the left edge half way to the last word (the image wraps).
    auto half = [](int a5, int b5) {
        // The two words weigh 8 sixteenths each, so c is the five-bit colour times 16. Then c / 2
        // + c / 64 is the same widening as widen5() without first losing the fraction: 7 and 11
        // give c = 144 and 72 + 2 = 74.
        int c = (a5 + b5) * 8;
        return c / 2 + c / 64;
    };
    EXPECT_EQ(at(rgba, 16, 8, 2)[0], half(red(1, 0), red(2, 0)));
    EXPECT_EQ(at(rgba, 16, 0, 2)[0], half(red(3, 0), red(0, 0)));
}

TEST(PvrDecodeTest, Pvrtc2DirectModeTakesOneBitAPixel) {
    // 16 × 8: 2 × 2 words of 8 × 4 pixels; bit set on a checkerboard.
    auto data = pvrtcWords(2, 2, [](int, int) {
        // One bit for each of the word's 8 × 4 pixels, rows first. Both word sides are even, so
        // the checkerboard runs on unbroken across words and can be tested by image coordinates.
        std::uint32_t mod = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                mod |= static_cast<std::uint32_t>((x ^ y) & 1) << (y * 8 + x);
        return TcWord{mod, colors(opaqueA(31, 0, 0), opaqueB(0, 0, 31), false)};
    });
    Bytes rgba;
    ASSERT_TRUE(engine::decodePVRTC(data.data(), data.size(), 16, 8, true, rgba));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(at(rgba, 16, x, y), ((x ^ y) & 1) ? kBlue : kRed) << x << "," << y;
}

TEST(PvrDecodeTest, Pvrtc2InterpolatedModesFillTheUnstoredPixels) {
    // Stored samples sit where x + y is even; their value is (x / 2 + y) % 4.
    // The first sample and, in the one-way modes, the centre one (4, 2) have
    // one bit; both are 0 here.
    auto value = [](int x, int y) { return (x / 2 + y) % 4; };
    // Builds four equal words holding sixteen two-bit samples each. modeBits goes in first: bit 0
    // chooses the one-way modes and bit 20 makes them vertical.
    auto words = [&](std::uint32_t modeBits) {
        return pvrtcWords(2, 2, [&](int, int) {
            std::uint32_t mod = modeBits;
            for (int y = 0; y < 4; ++y)
                for (int x = y % 2; x < 8; x += 2) {
                    int i = y * 4 + x / 2;
                    // Samples 0 and 10 begin at bits 0 and 20, where the mode flags live, so their
                    // values must not be written over them. In the four-neighbour mode sample 10
                    // is written, but its value is 0 as well.
                    if (i == 0 || (i == 10 && (modeBits & 1))) continue;
                    mod |= static_cast<std::uint32_t>(value(x, y)) << (2 * i);
                }
            // The mode bit in the colours is what selects interpolation; without it the same
            // modulation would be read as one bit a pixel.
            return TcWord{mod, colors(opaqueA(31, 0, 0), opaqueB(0, 0, 31), true)};
        });
    };
    struct Case {
        char const* name;
        std::uint32_t modeBits;
        // Position in the 16 × 8 image and the expected eighths of B. Averages are taken on
        // weights, not on stored values, and rounded: between values 2 and 3 the weights 5 and 8
        // give (5 + 8 + 1) / 2 = 7.
        int x, y, weight;
    } const cases[] = {
        {"stored", 1, 2, 0, 3},
        {"stored single bit", 1, 4, 2, 0},
        {"horizontal", 1, 1, 0, (0 + 3 + 1) / 2},
        {"horizontal", 1, 5, 0, (5 + 8 + 1) / 2},
        {"horizontal, into the next word", 1, 7, 0, (8 + 0 + 1) / 2},
        {"horizontal beside the single bit", 1, 5, 2, (0 + 3 + 1) / 2},
        // Above (1, 0) is (1, 7), in the bottom row of words.
        {"vertical", 1 | (1u << 20), 1, 0, (8 + 3 + 1) / 2},
        {"four neighbours", 0, 1, 0, (0 + 3 + 8 + 3 + 2) / 4},
    };
    for (Case const& c : cases) {
        auto data = words(c.modeBits);
        Bytes rgba;
        ASSERT_TRUE(engine::decodePVRTC(data.data(), data.size(), 16, 8, true, rgba));
        EXPECT_EQ(at(rgba, 16, c.x, c.y), mixed(kRed, kBlue, c.weight)) << c.name;
    }
}

TEST(PvrDecodeTest, PvrtcNeedsPowerOfTwoSidesAndAllItsWords) {
    Bytes words(8 * 4, 0);
    Bytes rgba;
    // One word would cover 4 × 4 pixels, but the size never falls below 2 × 2 words, 32 bytes.
    EXPECT_EQ(engine::pvrtcDataSize(4, 4, false), 32u);
    // At 2 bits a pixel a word covers 8 × 4, so 64 × 32 takes 8 × 8 words.
    EXPECT_EQ(engine::pvrtcDataSize(64, 32, true), 8u * 8 * 8);
    EXPECT_TRUE(engine::decodePVRTC(words.data(), words.size(), 4, 4, false, rgba));
    EXPECT_EQ(rgba.size(), 4u * 4 * 4);
    EXPECT_FALSE(engine::decodePVRTC(words.data(), words.size(), 12, 8, false, rgba));
    // 8 × 8 needs exactly the 32 bytes, so one byte less must be refused.
    EXPECT_FALSE(engine::decodePVRTC(words.data(), words.size() - 1, 8, 8, false, rgba));
    EXPECT_FALSE(engine::decodePVRTC(words.data(), words.size(), 16, 8, false, rgba));
    // The 4 × 4 decode had left 64 bytes here; failed calls must not leave an old picture behind.
    EXPECT_TRUE(rgba.empty());
}

TEST(PvrDecodeTest, TruncatedOrHostileFilesFailCleanly) {
    Kind const& k = kinds()[0];
    Bytes data = packed(k);
    Bytes good = gltest::pvrV2(0x12, 4, 2, data);
    // Overwrites one little-endian header field at a byte offset. The bytes are taken by value, so
    // the good file stays whole and calls can be nested to damage two fields.
    auto with = [](Bytes b, std::size_t at, std::uint32_t v) {
        gltest::putLE32(b, at, v);
        return b;
    };
    Bytes goodV3 = gltest::pvrV3(k.v3->first, k.v3->second, 0, 4, 2, data);
    // A megabyte of zeros that unpacks without trouble, so the refusal has to come from there
    // being no PVR header inside.
    Bytes bomb = gltest::cczOf(Bytes(1 << 20, 0));
    Bytes gz = gltest::gzipOf(good);
    Bytes ccz = gltest::cczOf(good);
    // Mostly a valid file with one thing wrong, so each row reaches its own check. The 16384 ×
    // 16384 row claims a gigabyte of pixels while carrying 32 bytes.
    struct Case {
        char const* name;
        Bytes bytes;
    } const cases[] = {
        {"empty", {}},
        {"short", Bytes(good.begin(), good.begin() + 30)},
        {"data cut", Bytes(good.begin(), good.end() - 1)},
        {"no tag", with(good, 44, 0)},
        {"header size", with(good, 0, 44)},
        {"data size beyond the file", with(good, 20, 1u << 30)},
        {"zero width", with(good, 8, 0)},
        {"too wide", with(good, 8, 20000)},
        {"huge and empty", with(with(good, 8, 16384), 4, 16384)},
        {"unknown kind", with(good, 16, 0x33)},
        {"more levels than the data", with(with(good, 12, 5), 16, 0x112)},
        {"cube map", with(good, 16, 0x1012)},
        {"twiddled plain pixels", with(good, 16, 0x212)},
        {"v3 metadata beyond the file", with(goodV3, 48, 0xFFFFFFF0u)},
        {"v3 unknown compressed kind", with(with(goodV3, 12, 0), 8, 77)},
        {"v3 volume", with(goodV3, 32, 2)},
        {"v3 levels beyond the chain", with(goodV3, 44, 40)},
        {"v3 pvrtc of odd size", gltest::pvrV3(3, 0, 0, 12, 8, Bytes(256, 0))},
        {"ccz of garbage", gltest::cczOf(Bytes(100, 7))},
        {"ccz cut", Bytes(ccz.begin(), ccz.end() - 5)},
        {"ccz of a ccz", gltest::cczOf(gltest::cczOf(good))},
        {"ccz of zeros", bomb},
        {"gzip cut", Bytes(gz.begin(), gz.begin() + static_cast<long>(gz.size() / 2))},
    };
    for (Case const& c : cases) {
        PvrImage pvr;
        EXPECT_FALSE(pvr.initWithData(c.bytes.data(), c.bytes.size())) << c.name;
        // Refusal alone is not enough: the object must also hold no half-loaded state or data.
        EXPECT_FALSE(pvr.isValid()) << c.name;
        EXPECT_TRUE(pvr.getData().empty()) << c.name;
    }
}

TEST(PvrDecodeTest, GzipBeyondTheInflateLimitFails) {
    Bytes big = gltest::pvrV2(0x12, 64, 64, Bytes(64 * 64 * 4, 1));
    Bytes gz = gltest::gzipOf(big);
    // The limit is shared by later loads in the process, so it is saved and put back at the end.
    // The checks in between are EXPECTs, which carry on after a failure, so the restore still
    // runs.
    std::size_t before = engine::getInflateLimit();
    engine::setInflateLimit(big.size() - 1);
    PvrImage pvr;
    EXPECT_FALSE(pvr.initWithData(gz.data(), gz.size()));
    // The limit is inclusive: a file that unpacks to exactly that size loads. The same object is
    // used again, so a failed load must not spoil the next.
    engine::setInflateLimit(big.size());
    EXPECT_TRUE(pvr.initWithData(gz.data(), gz.size()));
    engine::setInflateLimit(before);
}

// --- through textures and GL --------------------------------------------

struct PvrDrawTest : gltest::GLTest {
    // Draws the texture at 8 pixels a texel, copying texels as they are
    // (blend ONE, ZERO), and returns the frame.
    engine::FramePixels show(std::shared_ptr<engine::Texture> const& texture) {
        // Drops the sprite of the previous call, which would otherwise stay in the scene along
        // with the new one.
        scene->removeAllChildren();
        // Nearest sampling keeps each texel a flat 8 × 8 square; smoothing would blend neighbours
        // into the sampled pixels.
        texture->setAliasTexParameters();
        auto sprite = engine::Sprite::createWithTexture(texture);
        // Puts the sprite's lower left corner at the frame's origin, which the callers' pixel
        // positions rely on.
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(8);
        sprite->setBlendFunc({GL_ONE, GL_ZERO});
        scene->addChild(sprite);
        return frame();
    }
};

TEST_F(PvrDrawTest, EveryKindDrawsThePicture) {
    for (Kind const& k : kinds()) {
        SCOPED_TRACE(k.name);
        Bytes file = gltest::pvrV2(k.v2Type | 0x8000, 4, 2, packed(k));
        auto texture = engine::TextureCache::shared().addPVRData(k.name, file.data(), file.size());
        ASSERT_TRUE(texture);
        EXPECT_FALSE(texture->isLost());
        EXPECT_FALSE(texture->hasPremultipliedAlpha());
        auto f = show(texture);
        for (int i = 0; i < 8; ++i) {
            int tx = i % 4, ty = i / 4; // ty = 0 is the top row of the picture
            // Samples the middle of each 8 × 8 square. Frame rows count from the bottom and the
            // picture is 16 high, so the top row is read at y = 11 and the lower one at y = 3.
            EXPECT_TRUE(gltest::pixelIs(f, tx * 8 + 4, 16 - 1 - (ty * 8 + 4), k.seen(kPicture[i])))
                << "texel " << tx << "," << ty;
        }
    }
}

TEST_F(PvrDrawTest, PvrtcIsDecodedInSoftwareWhereGLLacksIt) {
    auto words = pvrtcWords(2, 2, [](int, int) {
        // 0x55… is modulation value 1 in every pixel, which makes the whole picture one colour.
        return TcWord{0x55555555u, colors(opaqueA(31, 0, 0), opaqueB(0, 0, 31), false)};
    });
    struct Case {
        char const* name;
        Bytes file;
    } const cases[] = {
        {"v3 4bpp", gltest::pvrV3(3, 0, 0, 8, 8, words)},
        {"v2 4bpp", gltest::pvrV2(0x19 | 0x200 | 0x8000, 8, 8, words)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture =
            engine::TextureCache::shared().addPVRData(c.name, c.file.data(), c.file.size());
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getPixelsWide(), 8);
        // With the extension present the texture may stay compressed, so its format is pinned only
        // without it. The drawn colour is checked either way.
        if (!engine::GLContext::shared().hasExtension("GL_IMG_texture_compression_pvrtc")) {
            EXPECT_EQ(texture->getPixelFormat(), PixelFormat::RGBA8888);
        }
        auto f = show(texture);
        // Every pixel takes value 1: 3/8 of the way to blue.
        EXPECT_TRUE(gltest::pixelIs(f, 3, 3, mixed(kRed, kBlue, 3)));
        // The 8 × 8 texture fills 64 × 64 frame pixels, so the two samples fall in opposite corner
        // texels, which belong to different words.
        EXPECT_TRUE(gltest::pixelIs(f, 60, 60, mixed(kRed, kBlue, 3)));
    }
}
