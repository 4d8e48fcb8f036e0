// Instances on a stage: timelines stepped by time, held or wrapped at their
// end with one past-end callback, frames and labels gone to (back in time
// rebuilds the list), placing from outside, nesting stopped at its limit,
// buttons by mouse state, and hit tests under a matrix.
#include "support/SwfWriter.h"

#include "platform/swf/instance/Root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace swftest;
using swf::Ref;

namespace {

// Character ids, used in the tags and given back by getId(). Sizes here are in pixels, while the
// tags and getBounds() use twips, 20 to a pixel.
constexpr int kShapeA = 1; // 100 × 50 px at the origin
constexpr int kShapeB = 2; // 10 × 10 px
constexpr int kClip = 3;   // ten frames
constexpr int kSelf = 4;   // places itself
constexpr int kButton = 5;

// Defines the characters without placing any on the root timeline; each test places what it needs.
Bytes stageTags() {
    Bytes t;
    append(t, rectShape(kShapeA, 0, 0, 2000, 1000, {255, 0, 0}));
    append(t, rectShape(kShapeB, 0, 0, 200, 200, {0, 255, 0}));
    // Frames count from 0, and those not filled in below change nothing. Shape A is on show in
    // frames 0 to 6 and shape B from frame 5 on, so frames 5 and 6 hold both and 7 to 9 only B.
    std::vector<Bytes> frames(10);
    frames[0] = placeAt(1, kShapeA, {}, "a");
    append(frames[0], frameLabel("start"));
    append(frames[4], frameLabel("walk"));
    // 400 twips move it 20 pixels to the right. Depth 2 keeps it beside shape A at depth 1.
    frames[5] = placeAt(2, kShapeB, matrix(1, 0, 0, 1, 400, 0), "b");
    frames[7] = removeObject2(1);
    append(t, defineSprite(kClip, frames));
    append(t, defineSprite(kSelf, {placeAt(1, kSelf, {}, "again")}));
    Bytes button;
    put16(button, kButton);
    button.push_back(0);
    put16(button, 0);
    // Each record shows one shape for one state bit. The shapes differ in width, 200 against 2000
    // twips, so the bounds tell which record is in use.
    for (auto [states, id] : {std::pair{0x01, kShapeB}, std::pair{0x04, kShapeA}}) {
        button.push_back(static_cast<std::uint8_t>(states));
        put16(button, static_cast<unsigned>(id));
        put16(button, 1);
        append(button, matrix());
        button.push_back(0); // identity colour transform: no terms, 0 bits
    }
    // A zero in place of the state bits ends the list of records.
    button.push_back(0);
    append(t, tag(34, button));
    append(t, exportAssets({{kClip, "clip"}}));
    return t;
}

struct Stage {
    Stage() {
        // These bytes are gone when the constructor returns, while the movie lives on, so the
        // tests rely on it needing them no longer.
        Bytes const bytes = movie(stageTags(), 'F', 550, 400, 24);
        def = swf::MovieDefinition::create(bytes.data(), bytes.size(), "stage.swf");
        root = def->createInstance();
        // Replaces the header's 24 frames per second; the tests count their time in steps of 1/31
        // second.
        root->setFrameRate(31);
    }
    // Places at depth 1 of the root movie, replacing what stands there. Returns null if nothing
    // was placed or if the object is no sprite, so callers check it before use.
    swf::SpriteInstance* placeClip(int id = kClip) {
        swf::DisplayObject* o = root->getRootMovie()->placeObject(id, "", 1, {}, {}, 0, 0, 0, true);
        return o ? o->asSprite() : nullptr;
    }
    // Declared before root, so that the instance is destroyed first and its movie after it.
    Ref<swf::MovieDefinition> def;
    Ref<swf::Root> root;
};

// Ids in the order of the display list, so a comparison checks the order as well as the content.
std::vector<int> childIds(swf::SpriteInstance const& s) {
    std::vector<int> ids;
    for (auto const& o : s.getDisplayList()) ids.push_back(o->getId());
    return ids;
}

} // namespace

TEST(SwfInstance, TimeTurnsIntoWholeFramesAndTheRestIsKept) {
    Stage stage;
    swf::SpriteInstance* clip = stage.placeClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getFrameCount(), 10);
    // 0.1 s at 31 frames per second is 3.1 frames: frame 3, with 0.1 left over. The next step
    // makes 6.2 and the last 7.2, where the rest also keeps rounding from losing a frame.
    stage.root->advance(0.1, false);
    EXPECT_EQ(clip->getCurrentFrame(), 3);
    stage.root->advance(0.1, false); // 3.1 + 3.1 frames in all
    EXPECT_EQ(clip->getCurrentFrame(), 6);
    stage.root->advance(1.0 / 31, false);
    EXPECT_EQ(clip->getCurrentFrame(), 7);
}

TEST(SwfInstance, AClipThatDoesNotLoopHoldsItsLastFrameAndFinishesOnce) {
    Stage stage;
    swf::SpriteInstance* clip = stage.placeClip();
    int calls = 0;
    clip->setPastEndCallback([&calls] { ++calls; });
    // Nine frames lead to the last one, so most of the 40 steps meet a clip already at its end and
    // must not call back again.
    for (int i = 0; i < 40; ++i) stage.root->advance(1.0 / 31, false);
    EXPECT_EQ(clip->getCurrentFrame(), 9);
    EXPECT_TRUE(clip->isFinished());
    EXPECT_EQ(calls, 1);
    // Frame 7 removed shape A, so the held last frame shows only shape B.
    EXPECT_EQ(childIds(*clip), std::vector<int>{kShapeB});
}

TEST(SwfInstance, ALoopingClipWrapsToItsFirstFrame) {
    Stage stage;
    swf::SpriteInstance* clip = stage.placeClip();
    int calls = 0;
    clip->setPastEndCallback([&calls] { ++calls; });
    // Ten frames from frame 0 wrap once to frame 0, and the next step gives frame 1. The list must
    // be that of the early frames again, with shape A back and shape B gone.
    stage.root->advance(10.0 / 31, true);
    stage.root->advance(1.0 / 31, true);
    EXPECT_EQ(clip->getCurrentFrame(), 1);
    EXPECT_FALSE(clip->isFinished());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(childIds(*clip), std::vector<int>{kShapeA});

    // Holds the clip at its end even though the advance below asks for looping.
    clip->setStayOnLastFrame(true);
    stage.root->advance(20.0 / 31, true);
    EXPECT_EQ(clip->getCurrentFrame(), 9);
    EXPECT_TRUE(clip->isFinished());
}

TEST(SwfInstance, BadTimeStepsNothingAndOneAdvanceIsAtMostOneClipLength) {
    Stage stage;
    swf::SpriteInstance* clip = stage.placeClip();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // NaN, negative and zero times must not move the clip or leave anything in the kept remainder.
    for (double dt : {nan, -1.0, 0.0}) stage.root->advance(dt, true);
    EXPECT_EQ(clip->getCurrentFrame(), 0);
    int calls = 0;
    clip->setPastEndCallback([&calls] { ++calls; });
    stage.root->advance(std::numeric_limits<double>::infinity(), false);
    EXPECT_EQ(clip->getCurrentFrame(), 9);
    // Three frames on from frame 9 with looping are 0, 1 and 2. Time left over from the infinite
    // step would carry it further. The callback has run once over both steps together.
    stage.root->advance(3.0 / 31, true);
    EXPECT_EQ(clip->getCurrentFrame(), 2) << "the infinite step left no time behind";
    EXPECT_EQ(calls, 1);
    // With a rate of 0, no amount of time makes a frame.
    stage.root->setFrameRate(0);
    stage.root->advance(1.0, true);
    EXPECT_EQ(clip->getCurrentFrame(), 2);
}

TEST(SwfInstance, GoingBackToAnEarlierFrameRebuildsTheList) {
    Stage stage;
    swf::SpriteInstance* clip = stage.placeClip();
    // Depth 50 is one the clip's own timeline does not use, so neither gets in the way of the
    // other.
    clip->placeObject(kShapeB, "outside", 50, {}, {}, 0, 0, 0, true);
    // A jump also stops play. At frame 9 the two children share an id: "b" from the timeline and
    // "outside".
    clip->goToFrame(9);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(childIds(*clip), (std::vector<int>{kShapeB, kShapeB}));
    // Shape A was removed at frame 7 and comes back only if the timeline is replayed from the
    // start; "b" is placed at frame 5 and must be gone.
    clip->goToFrame(2);
    EXPECT_EQ(clip->getCurrentFrame(), 2);
    EXPECT_EQ(childIds(*clip), (std::vector<int>{kShapeA, kShapeB}));
    EXPECT_TRUE(clip->getChildByName("a"));
    EXPECT_TRUE(clip->getChildByName("outside")) << "what was placed from outside stays";
    EXPECT_FALSE(clip->getChildByName("b"));

    // Frame numbers out of range are held to the nearest end, 9 or 0, instead of being refused.
    clip->goToFrame(500);
    EXPECT_EQ(clip->getCurrentFrame(), 9);
    clip->goToFrame(-3);
    EXPECT_EQ(clip->getCurrentFrame(), 0);
}

TEST(SwfInstance, LabelsInTableOrderAndJumps) {
    Stage stage;
    swf::SpriteInstance* clip = stage.placeClip();
    EXPECT_EQ(clip->getLabels(), (std::vector<std::string>{"start", "walk"}));
    clip->goToFrame(6);
    // Frame 6 has no label of its own; the one set at frame 4 still applies.
    EXPECT_EQ(clip->getCurrentFrameLabel(), "walk");
    EXPECT_TRUE(clip->goToLabel("start"));
    EXPECT_EQ(clip->getCurrentFrame(), 0);
    // Labels are compared with case, and a failed jump returns false and leaves the frame as it
    // was.
    EXPECT_FALSE(clip->goToLabel("Start"));
    EXPECT_FALSE(clip->goToLabel("run"));
    EXPECT_EQ(clip->getCurrentFrame(), 0);
}

TEST(SwfInstance, PlacingKeepsOrReplacesWhatStandsAtADepth) {
    Stage stage;
    swf::SpriteInstance* rootMovie = stage.root->getRootMovie();
    EXPECT_TRUE(stage.placeClip());
    // The last argument says whether an occupied depth may be replaced. With false the clip stays
    // and null comes back; with true the shape takes its place and the list still has one entry.
    EXPECT_EQ(rootMovie->placeObject(kShapeA, "x", 1, {}, {}, 0, 0, 0, false), nullptr);
    swf::DisplayObject* shape = rootMovie->placeObject(kShapeA, "x", 1, {}, {}, 0, 3, 14, true);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getKind(), swf::ObjectKind::Shape);
    EXPECT_EQ(shape->getBlendMode(), 14);
    EXPECT_EQ(rootMovie->getDisplayList().size(), 1u);
    // An id the movie does not define places nothing and gives null.
    EXPECT_EQ(rootMovie->placeObject(999, "", 2, {}, {}, 0, 0, 0, true), nullptr);
    rootMovie->removeObject(1);
    EXPECT_TRUE(rootMovie->getDisplayList().empty());
}

TEST(SwfInstance, ASpriteThatPlacesItselfStopsAtTheNestingLimit) {
    Stage stage;
    swf::SpriteInstance* self = stage.placeClip(kSelf);
    ASSERT_TRUE(self);
    int depth = 1;
    // Counts the levels from self down to the sprite whose own list stayed empty. The result is
    // one less than kMaxNesting because the root movie stands above self.
    for (swf::SpriteInstance* s = self; !s->getDisplayList().empty(); ++depth)
        s = s->getDisplayList().front()->asSprite();
    EXPECT_EQ(depth, swf::kMaxNesting - 1);
    // No shape is reached at any level, so there is no area to bound or to hit.
    EXPECT_TRUE(self->getBounds().isEmpty());
    EXPECT_FALSE(self->hitTest(0, 0, {}));
    stage.root->advance(1.0, true);
}

TEST(SwfInstance, AButtonShowsTheCharactersOfItsState) {
    Stage stage;
    swf::DisplayObject* o =
        stage.root->getRootMovie()->placeObject(kButton, "", 1, {}, {}, 0, 0, 0, true);
    ASSERT_TRUE(o && o->asButton());
    swf::ButtonInstance* button = o->asButton();
    EXPECT_EQ(button->getMouseState(), 0);
    EXPECT_FLOAT_EQ(button->getBounds().xMax, 200);
    // Mouse state 1 picks the record with bit 0x04, and the characters of the state before are
    // replaced, not added to.
    button->setMouseState(1);
    EXPECT_FLOAT_EQ(button->getBounds().xMax, 2000);
    ASSERT_EQ(button->getCharacters().size(), 1u);
    EXPECT_EQ(button->getCharacters()[0]->getId(), kShapeA);
}

TEST(SwfInstance, HitTestsARectangleMovedAndScaled) {
    Stage stage;
    swf::SpriteInstance* clip = stage.placeClip();
    // The translation of 4000 by 2000 twips is 200 by 100 pixels. With the scale applied first,
    // the 100 × 50 rectangle covers 200 to 400 across and 100 to 200 down, so 350, 160 is inside
    // and 410, 110 is not. A matrix scaled to zero has no inverse and hits nothing.
    struct Case {
        char const* what;
        swf::Matrix matrix;
        float x, y; // pixels
        bool hit;
    } const cases[] = {
        {"inside", {}, 10, 10, true},
        {"right of it", {}, 110, 10, false},
        {"below it", {}, 10, 55, false},
        {"moved, inside", swf::Matrix::translation(4000, 2000), 210, 110, true},
        {"moved, at the old place", swf::Matrix::translation(4000, 2000), 10, 10, false},
        {"moved and scaled, inside",
         swf::Matrix::translation(4000, 2000) * swf::Matrix::scale(2, 2), 350, 160, true},
        {"moved and scaled, outside",
         swf::Matrix::translation(4000, 2000) * swf::Matrix::scale(2, 2), 410, 110, false},
        {"singular", swf::Matrix::scale(0, 0), 0, 0, false},
    };
    // The cases are in pixels and hitTest takes twips, hence the factor of 20.
    for (Case const& c : cases)
        EXPECT_EQ(clip->hitTest(c.x * 20, c.y * 20, c.matrix), c.hit) << c.what;
    EXPECT_FLOAT_EQ(clip->getBounds().xMax, 2000);
    EXPECT_FLOAT_EQ(clip->getBounds().yMax, 1000);
}

TEST(SwfInstance, AnAdvanceMakesNoMoreInstancesThanTheWorkBudget) {
    // A tree of 4^7 instances under a two-frame root rebuilt at every loop,
    // and a long sprite so that one advance steps 255 times.
    Bytes t = rectShape(1, 0, 0, 20, 20, {});
    // Sprites 2 to 8 form seven levels, each placing the next one four times, and sprite 8 places
    // the shape: 4^7 = 16384 shapes for one full build.
    for (int id = 2; id <= 8; ++id) {
        int const child = id == 8 ? 1 : id + 1;
        Bytes frame;
        for (int depth = 1; depth <= 4; ++depth) append(frame, placeAt(depth, child));
        append(t, defineSprite(id, {frame, {}}));
    }
    append(t, defineSprite(30, std::vector<Bytes>(255)));
    append(t, placeAt(1, 2));
    append(t, showFrame());
    append(t, showFrame());
    Bytes const bytes = movie(t);
    auto def = swf::MovieDefinition::create(bytes.data(), bytes.size(), "loops.swf");
    ASSERT_TRUE(def);
    Ref<swf::Root> root = def->createInstance();
    root->setFrameRate(255);
    // One second at 255 frames per second asks for 255 steps, and a two-frame root wraps on every
    // second one, so the tree would be rebuilt over and over.
    root->advance(1.0, true);
    EXPECT_FALSE(def->hasWorkLeft()) << "the step was cut";
    // What the cut left unbuilt comes back at the next loop, with a new budget.
    for (int i = 0; i < 4 && root->getRootMovie()->getDisplayList().empty(); ++i)
        root->advance(1.0 / 255, true);
    EXPECT_FALSE(root->getRootMovie()->getDisplayList().empty());
}

TEST(SwfInstance, SpritesPlacingEachOtherManyTimesStopAtTheWorkBudget) {
    // Sprite n places sprite n+1 at four depths: 4^20 instances if nothing
    // stopped it; the step's budget does before the instance cap.
    Bytes t = rectShape(1, 0, 0, 20, 20, {});
    for (int id = 2; id <= 21; ++id) {
        int const child = id == 21 ? 1 : id + 1;
        Bytes frame;
        for (int depth = 1; depth <= 4; ++depth) append(frame, placeAt(depth, child));
        append(t, defineSprite(id, {frame}));
    }
    append(t, placeAt(1, 2));
    Bytes const bytes = movie(t);
    auto def = swf::MovieDefinition::create(bytes.data(), bytes.size(), "bomb.swf");
    ASSERT_TRUE(def);
    {
        Ref<swf::Root> root = def->createInstance();
        // Building the first frame alone has used up the step's budget.
        EXPECT_FALSE(def->hasWorkLeft());
        EXPECT_TRUE(def->mayInstantiate()) << "far below the cap";
        root->advance(1.0, true);
        // The cut leaves a partial tree, but at least one shape was reached.
        EXPECT_FALSE(root->getRootMovie()->getBounds().isEmpty());
    }
    // The root was released at the end of the inner scope while def stays, so its instances must
    // no longer count.
    EXPECT_TRUE(def->mayInstantiate()) << "instances count down as they go";
}
