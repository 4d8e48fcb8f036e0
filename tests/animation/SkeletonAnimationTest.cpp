// The animation file as skeletons read it: name tables, one action per tick,
// records field by field, layers and steps gathered over actions, and files
// whose counts lie about what follows.
#include "animation/AnimationTestSupport.h"
#include "animation/skeleton/SkeletonAnimation.h"
#include "support/BafWriter.h"

#include <gtest/gtest.h>

using namespace testing_support;
using animtest::dataOf;
using animtest::tick;

namespace {

// A record at the given step. Records of one action that share a step are shown together, and x
// marks a record so that a test can recognise it after parsing.
BafRecord at(std::int16_t step, float x = 0) {
    BafRecord r;
    r.frameNumber = step;
    r.x = x;
    return r;
}

// Parsing goes on in ticks, one action each, so 50 ticks are more than enough for the few actions
// written here. A test that counts ticks makes the animation itself and does not use this helper.
std::shared_ptr<SkeletonAnimation> parsed(std::string const& file, int ticks = 50) {
    auto animation = SkeletonAnimation::skeletonAnimation(dataOf(file));
    tick(ticks);
    return animation;
}

} // namespace

TEST(SkeletonAnimation, ReadsOneActionPerTickAndNamesFromTheTables) {
    // "idle" is listed under the ids 1 and 7 to show which one a lookup by name gives. Two actions
    // follow the tables, so the file takes two ticks.
    auto const file = bafFile({{1, "idle"}, {2, "attack_1"}, {7, "idle"}},
                              {{3, "body"}, {4, "head"}}, {{9, "torso.png"}},
                              {{1, {{3, {at(0)}}}}, {2, {{4, {at(0)}}}}});
    auto const animation = SkeletonAnimation::skeletonAnimation(dataOf(file));
    EXPECT_FALSE(animation->getReady());
    tick();
    EXPECT_FALSE(animation->getReady()) << "one action of two after the first tick";
    tick();
    EXPECT_TRUE(animation->getReady());

    EXPECT_EQ(animation->getActionIDByName("idle"), 1) << "the first entry of a name stays";
    EXPECT_EQ(animation->getActionIDByName("attack_1"), 2);
    EXPECT_EQ(animation->getActionIDByName("run"), -1);
    EXPECT_EQ(animation->getLayerIDbyName("head"), 4);
    EXPECT_EQ(animation->getLayerNamebyID(3), "body");
    EXPECT_EQ(animation->getLayerNamebyID(5), "");
    EXPECT_EQ(animation->getFramePictureName(9), "torso.png");
    // The addresses are compared, not the texts: an unknown id gives a reference to one shared
    // empty string, which outlives the call.
    EXPECT_EQ(&animation->getFramePictureName(8), &SkeletonAnimation::m_emptyString);
    EXPECT_EQ(animation->getActions().size(), 2u);
}

TEST(SkeletonAnimation, DecodesEveryFieldOfARecordAtItsOffset) {
    // The values differ from field to field, so two swapped offsets would show. 513 is 0x0201,
    // which would read as 258 with its bytes the wrong way round; -300 needs a signed 16-bit read,
    // and 0x82 and 128 would turn negative if read as signed bytes.
    BafRecord r;
    r.x = 1.5f, r.y = -2.25f, r.skewX = 3, r.skewY = 4, r.scaleX = 0.5f, r.scaleY = -1;
    r.flags = 0x82, r.decorNumber = 7, r.pictureId = -300, r.opacity = 128, r.frameNumber = 513;
    auto const animation = parsed(bafFile({}, {}, {}, {{1, {{3, {r}}}}}));
    ASSERT_TRUE(animation->getReady());
    ASSERT_EQ(animation->getFrames().size(), 1u);
    readyFrame const& f = animation->getFrames()[0];
    EXPECT_FLOAT_EQ(f.x, 1.5f);
    EXPECT_FLOAT_EQ(f.y, -2.25f);
    EXPECT_FLOAT_EQ(f.skewX, 3);
    EXPECT_FLOAT_EQ(f.skewY, 4);
    EXPECT_FLOAT_EQ(f.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(f.scaleY, -1);
    EXPECT_EQ(f.flags, 0x82);
    EXPECT_EQ(f.decorNumber, 7);
    EXPECT_EQ(f.pictureId, -300);
    EXPECT_EQ(f.opacity, 128);
    EXPECT_EQ(f.frameNumber, 513);
    // The anchor and the pictures do not come from the record. They keep their defaults until a
    // skeleton dresses the frame.
    EXPECT_EQ(f.anchorType, readyFrame::left_top);
    EXPECT_TRUE(f.pictures.empty());
}

TEST(SkeletonAnimation, GathersLayersOverActionsAndStepsWithinOne) {
    // Records are numbered through the whole file, in the order they are read: 0 to 2 and 3 to 4
    // for the first action, 5 for the second, 6 and 7 for the repeated one. Layer 3 occurs in two
    // actions and so collects 0, 1, 2 and 5.
    auto const animation = parsed(bafFile(
        {}, {}, {},
        {
            {1, {{3, {at(0), at(1), at(3)}}, {4, {at(0), at(1)}}}},
            {2, {{3, {at(0)}}}},
            {1, {{5, {at(0), at(1)}}}}, // the same id again: these steps win
        }));
    ASSERT_TRUE(animation->getReady());
    auto const& layers = animation->getLayers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers.at(3).getFrameIndexes(), (std::vector<std::int32_t>{0, 1, 2, 5}));
    EXPECT_EQ(layers.at(4).getFrameIndexes(), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(animation->getFrames().size(), 8u) << "a replaced action's records stay";

    // Action 1 now has only the steps of its second occurrence, records 6 and 7. Records 0 to 4
    // are still in the frame list and in their layers, so the indexes of later records do not
    // shift.
    readyAction const& replaced = animation->getActions().at(1);
    EXPECT_EQ(replaced.getFrameIndexes(0), (std::vector<std::int32_t>{6}));
    EXPECT_EQ(replaced.getFramesCount(), 2);

    // The first action's own steps, before it was replaced.
    auto const first = parsed(bafFile({}, {}, {}, {{1, {{3, {at(0), at(1), at(3)}}, {4, {at(0), at(1)}}}}}));
    readyAction const& a = first->getActions().at(1);
    // The count is of steps that have records, not the highest step plus one. Steps are looked up
    // by their own number, so step 2 is empty although three steps exist.
    EXPECT_EQ(a.getFramesCount(), 3) << "steps 0, 1 and 3";
    EXPECT_EQ(&a.getFrameIndexes(2), &readyAction::m_emptyIndexes);
    EXPECT_EQ(a.getLayerCount(), 2);
    // Step 0 is record 0 of layer 3 and record 3 of layer 4. The order follows the layers in the
    // file.
    EXPECT_EQ(a.getFrameIndexes(0), (std::vector<std::int32_t>{0, 3})) << "first layer first";
}

TEST(SkeletonAnimation, BadFilesEndReadyWithinTheirBytes) {
    struct Case {
        char const* what;
        std::string bytes;
        std::size_t frames;
        int ticks;
    };
    // The x values 5 and 6 tell the two records apart once the end of the file is cut off.
    std::string const whole = bafFile({}, {}, {}, {{1, {{3, {at(0, 5), at(1, 6)}}}}});
    BafWriter liar; // three empty tables, 32767 actions of 32767 layers of 32767 records
    for (int i = 0; i < 3; ++i) liar.i16(0);
    // The three counts multiply to about 35 million million records with no record bytes behind
    // them. The parser has to stop at the end of the data, as it could never finish by following
    // the counts.
    liar.i16(32767), liar.i16(32767), liar.i16(1), liar.i16(32767), liar.i16(3);
    BafWriter longName; // a name longer than the file
    // One table entry with the id 4 and a name length of 500, after which the file ends.
    longName.i16(1), longName.i16(4), longName.i16(500);
    Case const cases[] = {
        {"three empty tables, no actions", bafFile({}, {}, {}, {}), 0, 1},
        {"nothing at all", "", 0, 1},
        {"cut inside the second record", whole.substr(0, whole.size() - 10), 2, 1},
        {"counts far beyond the bytes", liar.bytes, 0, 1},
        {"a name longer than the file", longName.bytes, 0, 1},
    };
    // Each file has to report ready after a single tick. A file that stayed unready would keep
    // whatever waits for it waiting for ever.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        auto const animation = SkeletonAnimation::skeletonAnimation(dataOf(c.bytes));
        tick(c.ticks);
        EXPECT_TRUE(animation->getReady());
        EXPECT_EQ(animation->getFrames().size(), c.frames);
        EXPECT_EQ(animation->getActionIDByName("idle"), -1);
    }
    // The cut record was written with x 6 but reads as 0, with skewX and scaleY at 1. It still
    // counts as a frame, so the list has two entries.
    auto const cut = parsed(whole.substr(0, whole.size() - 10));
    EXPECT_FLOAT_EQ(cut->getFrames()[0].x, 5);
    EXPECT_FLOAT_EQ(cut->getFrames()[1].x, 0) << "the cut record keeps the defaults";
    EXPECT_FLOAT_EQ(cut->getFrames()[1].skewX, 1);
    EXPECT_FLOAT_EQ(cut->getFrames()[1].scaleY, 1);
    auto const named = parsed(longName.bytes);
    EXPECT_EQ(named->getLayerNamebyID(4), "") << "an unread name stays empty";
}

TEST(SkeletonAnimationManager, KeepsTheFirstAndDropsWhatOnlyItHolds) {
    auto& cache = *SkeletonAnimationManager::sharedInstance();
    auto const file = bafFile({}, {}, {}, {});
    // This handle is the second owner of the animation, next to the cache, and is what keeps
    // "held" from being removed below.
    auto first = SkeletonAnimation::skeletonAnimation(dataOf(file));
    cache.addSkeletonAnimation("held", first);
    // The name is taken, so this animation is not stored and the lookup below still gives the
    // first one.
    cache.addSkeletonAnimation("held", SkeletonAnimation::skeletonAnimation(dataOf(file)));
    cache.addSkeletonAnimation("loose", SkeletonAnimation::skeletonAnimation(dataOf(file)));
    cache.addSkeletonAnimation("empty", nullptr);
    EXPECT_EQ(cache.getSkeletonAnimation("held"), first);
    // Drops the animations whose only owner is the cache. "loose" was passed in as a temporary and
    // goes; "held" and the null entry "empty" make up the size of 2.
    cache.removeUnusedAnimations();
    EXPECT_EQ(cache.getSkeletonAnimation("held"), first);
    EXPECT_EQ(cache.getSkeletonAnimation("loose"), nullptr);
    EXPECT_EQ(cache.size(), 2u) << "an entry without an animation stays";
    // The cache is shared by the whole process, so it is emptied for the tests that follow.
    cache.clear();
    EXPECT_EQ(cache.getSkeletonAnimation("held"), nullptr);
}
