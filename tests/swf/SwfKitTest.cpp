// The kit's set-up and values: movies opened by path through the installed
// opener, the replaceable random source, matrix scales and colour
// transforms, the JPEG tables of the oldest image tag, and characters the
// kit keeps empty (fonts, texts).
#include "gl/GLTestSupport.h"
#include "support/SwfRecordingHandler.h"
#include "support/SwfWriter.h"
#include "support/TempDir.h"

#include "platform/swf/Kit.h"
#include "platform/swf/instance/Root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace swftest;

TEST(SwfKit, APlayerOpensMoviesByPathThroughTheOpener) {
    testing_support::TempDir dir;
    // The export names character 1, which this movie never defines; the entry is still expected in
    // the list.
    Bytes const bytes = movie(exportAssets({{1, "x"}}), 'C');
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the player opens it.
    std::ofstream(dir.path() / "m.swf", std::ios::binary)
        .write(reinterpret_cast<char const*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::vector<std::string> opened;
    std::vector<std::string> errors;
    swf::setFileOpener([&opened](char const* path) {
        opened.push_back(path);
        return std::fopen(path, "rb");
    });
    swf::setLogCallback([&errors](bool error, char const* message) {
        if (error) errors.push_back(message);
    });
    swf::Ref<swf::Player> player(new swf::Player());
    player->setForceRealtimeFrameRate(true);
    swf::Ref<swf::MovieDefinition> m = player->createMovie((dir.path() / "m.swf").string());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->getExports()[0].name, "x");
    EXPECT_FALSE(player->createMovie((dir.path() / "missing.swf").string()));
    // The missing path goes through the opener as well, which makes two calls, and only that
    // failure is logged.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(errors.size(), 1u);
    // Both callbacks hold references to vectors of this test, so they must be uninstalled before
    // those vectors are gone.
    swf::setFileOpener(nullptr);
    swf::setLogCallback(nullptr);

    player->setRoot(m->createInstance());
    EXPECT_EQ(player->getRoot()->getMovieDefinition(), m.get());
    EXPECT_GE(m->getRefCount(), 2) << "the root holds its movie";
}

TEST(SwfKit, TheRandomSourceCanBeReplaced) {
    swf::setRandomSource([] { return 2147483648u; });
    // 2^31 does not fit a signed int, so this also shows that the full 32 bits come through
    // unchanged.
    EXPECT_EQ(swf::random32(), 2147483648u);
    // Null brings back the built-in source, which must then give differing numbers in a row.
    swf::setRandomSource(nullptr);
    std::uint32_t const a = swf::random32();
    std::uint32_t const b = swf::random32();
    EXPECT_NE(a, b);
}

TEST(SwfKit, MatrixScalesAreColumnLengthsAndTransformsClamp) {
    float const angle = 0.5f;
    swf::Matrix m = swf::Matrix::scale(2, 3);
    swf::Matrix rotation;
    rotation.m[0][0] = std::cos(angle);
    rotation.m[0][1] = -std::sin(angle);
    rotation.m[1][0] = std::sin(angle);
    rotation.m[1][1] = std::cos(angle);
    // Scales first, then rotates. The columns become (2 cos, 2 sin) and (-3 sin, 3 cos), whose
    // lengths are 2 and 3 at any angle, while single entries such as m[0][0] change with it.
    m = rotation * m;
    EXPECT_NEAR(m.getXScale(), 2, 1e-5);
    EXPECT_NEAR(m.getYScale(), 3, 1e-5);
    swf::Point const back = m.inverse().apply(m.apply(swf::Point{7, -4}));
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, -4, 1e-4);

    swf::CxForm half;
    half.mult[0] = 0.5f;
    half.add[1] = 300;
    half.add[2] = -300;
    // Red is 200 × 0.5 = 100, green 100 + 300 is held to 255, blue 50 - 300 is held to 0, and
    // alpha passes unchanged.
    EXPECT_EQ(half.transform({200, 100, 50, 255}), (swf::Rgba{100, 255, 0, 255}));
    // Composing does not clamp: the factors give 0.5 × 0.5 = 0.25 and the offsets 300 + 300 = 600.
    // Only clamp() brings the offset down to 255.
    swf::CxForm twice = half * half;
    EXPECT_FLOAT_EQ(twice.mult[0], 0.25f);
    EXPECT_FLOAT_EQ(twice.add[1], 600);
    twice.clamp();
    EXPECT_FLOAT_EQ(twice.add[1], 255);
}

TEST(SwfKit, TheOldestJpegTagUsesTheMoviesTables) {
    // The handler is not passed to create(), yet it records the bitmaps, so it has to exist before
    // the movie is read.
    RecordingHandler handler;
    Bytes rgb;
    for (int i = 0; i < 4; ++i) rgb.insert(rgb.end(), {10, 200, 10});
    Bytes const jpeg = gltest::encodeJpeg(2, 2, rgb);
    Bytes t = tag(8, {0xff, 0xd8, 0xff, 0xd9}); // tables: an empty stream
    Bytes bits;
    put16(bits, 3);
    append(bits, jpeg);
    append(t, tag(6, bits));
    Bytes const bytes = movie(t);
    swf::Ref<swf::MovieDefinition> m =
        swf::MovieDefinition::create(bytes.data(), bytes.size(), "old.swf");
    ASSERT_TRUE(m);
    ASSERT_EQ(handler.bitmaps.size(), 1u);
    EXPECT_EQ(handler.bitmaps[0]->GetName(), "old_3");
    // Index 1 is the green of the first pixel; the tolerance of 3 allows for JPEG loss.
    EXPECT_NEAR(handler.bitmaps[0]->image->getPixels()[1], 200, 3);
}

TEST(SwfKit, FontsAndTextsAreEmptyCharacters) {
    Bytes t;
    Bytes font;
    put16(font, 4);
    font.insert(font.end(), {0, 0, 0, 0});
    append(t, tag(48, font));
    Bytes text;
    put16(text, 5);
    text.insert(text.end(), {0, 0, 0});
    append(t, tag(37, text));
    // The tag header has ten bits for the code, so 1000 passes the mask unchanged. The tag must be
    // skipped by its length for the placement after it to be read.
    append(t, tag(1000 & 0x3ff, {1, 2, 3})); // a tag nobody knows
    append(t, placeAt(1, 5));
    RecordingHandler handler;
    Bytes const bytes = movie(t);
    swf::Ref<swf::MovieDefinition> m =
        swf::MovieDefinition::create(bytes.data(), bytes.size(), "text.swf");
    ASSERT_TRUE(m && m->getCharacter(4) && m->getCharacter(5));
    EXPECT_EQ(m->getCharacter(5)->getKind(), swf::CharacterKind::Empty);
    swf::Ref<swf::Root> root = m->createInstance();
    ASSERT_EQ(root->getRootMovie()->getDisplayList().size(), 1u);
    root->display();
    // The text stands in the display list, yet drawing sends the handler nothing between begin and
    // end.
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"begin_display", "end_display"}));
}
