// The typed values of a particle file's line: each key read in range, a bad
// or out-of-range value leaving the default, the first of a repeated key
// winning, and names that would make a path refused.
#include "platform/particles/ParticleFile.h"

#include <gtest/gtest.h>

#include <functional>

using engine::particles::Definition;
using engine::particles::readDefinition;

namespace {

// Checks how one text line becomes a Definition: a name followed by key=value settings, read
// against the width and height of an atlas. The table test compares each result with a default
// Definition changed only where the line should take effect, using this helper for the typed
// values. It leaves out name and settings, which the tests check on their own. The other tests
// cover lines refused as a whole and frames at the atlas edge.
void expectSameValues(Definition const& got, Definition const& want) {
    EXPECT_EQ(got.rate, want.rate);
    EXPECT_EQ(got.life, want.life);
    EXPECT_EQ(got.duration, want.duration);
    EXPECT_EQ(got.max, want.max);
    EXPECT_EQ(got.speed, want.speed);
    EXPECT_EQ(got.angle, want.angle);
    EXPECT_EQ(got.spread, want.spread);
    EXPECT_EQ(got.sizeStart, want.sizeStart);
    EXPECT_EQ(got.sizeEnd, want.sizeEnd);
    EXPECT_TRUE(got.colorStart == want.colorStart);
    EXPECT_TRUE(got.colorEnd == want.colorEnd);
    EXPECT_EQ(got.blend, want.blend);
    EXPECT_EQ(got.atlas, want.atlas);
    EXPECT_TRUE(got.frame == want.frame);
}

struct Case {
    char const* settings;
    std::function<void(Definition&)> expected; // applied to the defaults
};

} // namespace

// A bad value never refuses the line: readDefinition still returns true and the field keeps its
// default. In the last row the later life=bad does not undo life=2, since the first of a repeated
// key counts.
TEST(ParticleFileTest, TypedValuesInRangeOrTheDefault) {
    auto const same = [](Definition&) {};
    Case const cases[] = {
        {"rate=50 life=0.25 duration=2 max=16383 speed=40 angle=-45 spread=360 blend=2",
         [](Definition& d) {
             // max=16383 and spread=360 are the largest values taken; the next row goes one higher
             // with each and gets the defaults.
             d.rate = 50, d.life = 0.25, d.duration = 2, d.max = 16383;
             d.speed = 40, d.angle = -45, d.spread = 360, d.blend = 2;
         }},
        {"rate=10001 life=0 duration=-1 max=16384 speed=1e9 angle=4000 spread=361 blend=3", same},
        {"rate=-1 life=61 max=0 blend=-1", same},
        {"rate=abc life=nan duration=inf max=1.5 speed=0x10 angle= spread=5deg", same},
        {"size=4,12 color=ff8000",
         [](Definition& d) {
             // Two sizes are start and end. A single colour serves for both ends, and six digits
             // leave the fourth byte at ff.
             d.sizeStart = 4, d.sizeEnd = 12;
             d.colorStart = d.colorEnd = {0xff, 0x80, 0x00, 0xff};
         }},
        {"size=6 color=11223344,55667788",
         [](Definition& d) {
             // A single size also fills both ends. Eight digits are read in pairs, so 11223344
             // gives 11, 22, 33, 44.
             d.sizeStart = d.sizeEnd = 6;
             d.colorStart = {0x11, 0x22, 0x33, 0x44};
             d.colorEnd = {0x55, 0x66, 0x77, 0x88};
         }},
        {"size=1,2,3 color=fff", same},
        {"size=-1,2 color=ff8000,zz", same},
        {"size=4,1025 color=ff80001", same},
        {"atlas=other.png frame=0,0,512,256",
         [](Definition& d) {
             // Fits the 1024 by 1024 atlas given below. The frame at 1000 with width 64 would end
             // at 1064 and is refused, as is 2147483647 plus 1, a sum that overflows a 32-bit int.
             d.atlas = "other.png", d.frame = {0, 0, 512, 256};
         }},
        {"frame=1000,0,64,64", same},
        {"frame=0,0,0,5", same},
        {"frame=-1,0,5,5", same},
        {"frame=2147483647,0,1,1", same},
        {"frame=0,0,1,1,1", same},
        {"atlas=../x.png", same},
        {"atlas=fx/a.png", same},
        {"atlas=..", same},
        {"atlas=", same},
        {"rate=5 rate=7 life=2 life=bad", [](Definition& d) { d.rate = 5, d.life = 2; }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.settings);
        // Fresh for each row, so a value from an earlier row cannot pass for a default.
        Definition got;
        ASSERT_TRUE(readDefinition(std::string("fx ") + c.settings, 1024, 1024, got));
        EXPECT_EQ(got.name, "fx");
        Definition want;
        c.expected(want);
        expectSameValues(got, want);
    }
}

// The limit counts the whole line: 3 bytes for the name and blank plus 4093 make 4096, which is
// read, and one more is not. Leading blanks do not hide a # that marks a comment.
TEST(ParticleFileTest, LinesThatHoldNoEmitter) {
    Definition d;
    EXPECT_FALSE(readDefinition("", 1024, 1024, d));
    EXPECT_FALSE(readDefinition(" \t\r", 1024, 1024, d));
    EXPECT_FALSE(readDefinition("  #fx rate=5", 1024, 1024, d));
    EXPECT_FALSE(readDefinition("fx " + std::string(4094, 'x'), 1024, 1024, d)) << "4097 bytes";
    ASSERT_TRUE(readDefinition("fx " + std::string(4093, 'x'), 1024, 1024, d)) << "4096 bytes";

    // Tab, carriage return, vertical tab and form feed all separate words. A word without = or
    // without a key is dropped, k=a=b splits at its first =, and a key with no typed field still
    // lands in settings.
    ASSERT_TRUE(readDefinition("\tfx\rrate=5\vnoeq =x k=a=b\f", 1024, 1024, d));
    EXPECT_EQ(d.name, "fx");
    EXPECT_EQ(d.rate, 5);
    EXPECT_EQ(d.settings, (std::map<std::string, std::string>{{"rate", "5"}, {"k", "a=b"}}));
}

// Width is 128 and height 512. The second frame ends exactly on both edges, 64 + 64 = 128 and 256
// + 256 = 512, and is accepted; the refused one leaves the default width of 0.
TEST(ParticleFileTest, TheFrameStaysInsideTheAtlasGiven) {
    Definition d;
    ASSERT_TRUE(readDefinition("fx frame=0,0,256,256", 128, 512, d));
    EXPECT_EQ(d.frame.width, 0) << "wider than the atlas";
    ASSERT_TRUE(readDefinition("fx frame=64,256,64,256", 128, 512, d));
    EXPECT_TRUE(d.frame == (engine::particles::AtlasRect{64, 256, 64, 256}));
}
