#include "GLTestSupport.h"

#include "platform/render/RasterImage.h"

#include <zlib.h>

using engine::RasterImage;
using Format = engine::RasterImage::Format;
using gltest::Bytes;

namespace {

// 3 × 2, straight alpha: the top row red, half-transparent green, clear;
// the bottom row blue, white, grey at quarter alpha.
Bytes const kRgba = {255, 0, 0,   255, 0,   255, 0,   128, 0,   0,   0,   0,
                     0,   0, 255, 255, 255, 255, 255, 255, 100, 100, 100, 64};

// Sets the size in a PNG's header and mends its checksum.
Bytes withPngSize(Bytes png, std::uint32_t w, std::uint32_t h) {
    gltest::Bytes be(8);
    for (int i = 0; i < 4; ++i) {
        be[i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        be[4 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    std::copy(be.begin(), be.end(), png.begin() + 16);
    uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return png;
}

// The JPEG cut after `keep` bytes of its entropy-coded data and closed with
// an end-of-image marker, as a download that stopped early would look once
// mended; with a size, its frame header claims that size.
Bytes jpegEndingEarly(Bytes jpeg, std::size_t keep, int w = 0, int h = 0) {
    std::size_t scan = 0;
    for (std::size_t i = 0; i + 3 < jpeg.size(); ++i) {
        if (jpeg[i] != 0xFF) continue;
        if (w > 0 && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(h);
            jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(w);
        }
        if (jpeg[i + 1] == 0xDA) {
            scan = i + 2 + (std::size_t(jpeg[i + 2]) << 8 | jpeg[i + 3]);
            break;
        }
    }
    Bytes cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan + keep));
    cut.push_back(0xFF);
    cut.push_back(0xD9);
    return cut;
}

} // namespace

TEST(ImageDecodeTest, PngDecodesToItsPixelsTopRowFirstAndStraight) {
    Bytes png = gltest::encodePng(3, 2, 4, kRgba);
    RasterImage image;
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size(), Format::PNG));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(image.getPixels(), kRgba);

    // Without alpha in the file, three channels.
    Bytes rgb = {10, 20, 30, 40, 50, 60};
    Bytes opaque = gltest::encodePng(2, 1, 3, rgb);
    ASSERT_TRUE(image.initWithImageData(opaque.data(), opaque.size(), Format::PNG));
    EXPECT_EQ(image.getChannels(), 3);
    EXPECT_EQ(image.getPixels(), rgb);
}

TEST(ImageDecodeTest, JpegDecodesToItsPixels) {
    // 16 × 16: the left half orange, the right half dark blue.
    Bytes rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Bytes px = x < 8 ? Bytes{240, 128, 16} : Bytes{16, 32, 96};
            rgb.insert(rgb.end(), px.begin(), px.end());
        }
    Bytes jpeg = gltest::encodeJpeg(16, 16, rgb);
    RasterImage image;
    ASSERT_TRUE(image.initWithImageData(jpeg.data(), jpeg.size(), Format::JPEG));
    ASSERT_EQ(image.getWidth(), 16);
    ASSERT_EQ(image.getHeight(), 16);
    EXPECT_EQ(image.getChannels(), 3);
    auto near = [&](int x, int y, Bytes const& want) {
        for (int c = 0; c < 3; ++c) {
            int got = image.getPixels()[(y * 16 + x) * 3 + c];
            if (std::abs(got - want[c]) > 6) return false;
        }
        return true;
    };
    EXPECT_TRUE(near(2, 3, {240, 128, 16}));
    EXPECT_TRUE(near(13, 12, {16, 32, 96}));
}

TEST(ImageDecodeTest, RawDataIsRgbaOfTheGivenSize) {
    RasterImage image;
    ASSERT_TRUE(image.initWithImageData(kRgba.data(), kRgba.size(), Format::RawData, 3, 2, 8));
    EXPECT_EQ(image.getPixels(), kRgba);
    EXPECT_FALSE(image.initWithImageData(kRgba.data(), kRgba.size(), Format::RawData, 4, 2, 8));
    EXPECT_FALSE(image.initWithImageData(kRgba.data(), kRgba.size(), Format::RawData, 3, 2, 16));
    EXPECT_FALSE(image.initWithImageData(kRgba.data(), kRgba.size(), Format::RawData, 0, 0, 8));
    EXPECT_FALSE(image.hasPixels());
}

// libjpeg pads a picture whose data ends early and only warns; that warning
// fails the decode, however large the header claims the picture to be.
// A progressive picture is decoded from coefficients of the whole picture,
// which libjpeg holds until its last scan: a header of a few hundred bytes
// could claim hundreds of megabytes of them.
TEST(ImageDecodeTest, AJpegNeedingMoreThanTheMemoryLimitIsRefused) {
    Bytes rgb(250 * 250 * 3, 90);
    Bytes const progressive = gltest::encodeJpeg(250, 250, rgb, 90, true);
    Bytes const baseline = gltest::encodeJpeg(250, 250, rgb, 90);
    ASSERT_EQ(engine::getJpegMemoryLimit(), std::size_t{64} << 20);
    RasterImage image;
    EXPECT_TRUE(image.initWithImageData(progressive.data(), progressive.size(), Format::JPEG));

    // 250 × 250 takes 187,500 bytes of rows and 196,608 of coefficients
    // (blocks of 128 bytes: Y in 32 × 32 of them, the two colour parts in
    // 16 × 16 each).
    struct Case {
        char const* name;
        Bytes const& jpeg;
        std::size_t limit;
        bool decodes;
    } const cases[] = {
        {"progressive, room for both", progressive, 1 << 20, true},
        {"progressive, not for its coefficients", progressive, 190000, false},
        {"baseline, rows only", baseline, 190000, true},
        {"baseline, not for its rows", baseline, 187499, false},
    };
    for (auto const& c : cases) {
        engine::setJpegMemoryLimit(c.limit);
        RasterImage limited;
        EXPECT_EQ(limited.initWithImageData(c.jpeg.data(), c.jpeg.size(), Format::JPEG), c.decodes)
            << c.name;
        EXPECT_EQ(limited.hasPixels(), c.decodes) << c.name;
    }
    engine::setJpegMemoryLimit(std::size_t{64} << 20);

    // 16384 × 4096 claimed in a few hundred bytes: 192 MiB of rows.
    Bytes const claim = jpegEndingEarly(gltest::encodeJpeg(64, 64, Bytes(64 * 64 * 3, 7), 90, true),
                                        16, 16384, 4096);
    EXPECT_LT(claim.size(), 1024u);
    EXPECT_FALSE(image.initWithImageData(claim.data(), claim.size(), Format::JPEG));
}

TEST(ImageDecodeTest, JpegWhoseDataEndsEarlyFails) {
    // Busy pixels, so the scan data is long enough to be cut.
    Bytes rgb(64 * 64 * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 131 % 251);
    Bytes const jpeg = gltest::encodeJpeg(64, 64, rgb);
    struct Case {
        char const* name;
        Bytes bytes;
    };
    Case const cases[] = {
        {"scan cut in half", jpegEndingEarly(jpeg, (jpeg.size() - 200) / 2)},
        {"no scan data at all", jpegEndingEarly(jpeg, 0)},
        // A file of a few hundred bytes whose header claims 16384 x 4096.
        {"huge size, few bytes", jpegEndingEarly(jpeg, 16, 16384, 4096)},
    };
    RasterImage whole;
    ASSERT_TRUE(whole.initWithImageData(jpeg.data(), jpeg.size(), Format::JPEG));
    for (Case const& c : cases) {
        RasterImage image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size(), Format::JPEG))
            << c.name << ", " << c.bytes.size() << " bytes";
        EXPECT_FALSE(image.hasPixels()) << c.name;
    }
}

TEST(ImageDecodeTest, BadOrHostileFilesFailWithNoPixels) {
    Bytes png = gltest::encodePng(3, 2, 4, kRgba);
    Bytes rgb(16 * 16 * 3, 77);
    Bytes jpeg = gltest::encodeJpeg(16, 16, rgb);
    Bytes wide = gltest::encodePng(16385, 1, 3, Bytes(16385 * 3, 1));
    Bytes garbage(200);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37);
    Bytes jpegStartThenGarbage = {0xFF, 0xD8};
    jpegStartThenGarbage.insert(jpegStartThenGarbage.end(), garbage.begin(), garbage.end());

    struct Case {
        char const* name;
        Bytes bytes;
        Format format;
    };
    Case const cases[] = {
        {"empty", {}, Format::PNG},
        {"png signature only", Bytes(png.begin(), png.begin() + 8), Format::PNG},
        {"png cut in its data", Bytes(png.begin(), png.begin() + png.size() - 20), Format::PNG},
        // 8000 × 8000 claimed by a file of a few dozen bytes.
        {"png claiming a huge size", withPngSize(png, 8000, 8000), Format::PNG},
        {"png wider than the cap", wide, Format::PNG},
        {"png read as jpeg", png, Format::JPEG},
        {"jpeg cut in half", Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), Format::JPEG},
        {"jpeg header only", Bytes(jpeg.begin(), jpeg.begin() + 20), Format::JPEG},
        {"jpeg start then garbage", jpegStartThenGarbage, Format::JPEG},
        {"garbage", garbage, Format::PNG},
    };
    for (Case const& c : cases) {
        RasterImage image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size(), c.format)) << c.name;
        EXPECT_FALSE(image.hasPixels()) << c.name;
        EXPECT_EQ(image.getWidth(), 0) << c.name;
    }
    RasterImage image;
    EXPECT_FALSE(image.initWithImageData(nullptr, 10, Format::PNG));
}
