// The character sprite over a composed skeleton: stepping at 26 steps a
// second with catch-up, key frames reaching the delegate on the next update,
// slot nodes carrying their records, pixels on screen and in a surface, and
// packs read once from the content server for two sprites.
#include "animation/skeleton/BattleSprite.h"
#include "animation/AnimationTestSupport.h"
#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "app/thread/BackgroundTasks.h"
#include "app/thread/Dispatcher.h"
#include "battle/FightModel.h"
#include "network/core/CurlClient.h"
#include "peers/ContentServer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/ResourceTestSupport.h"
#include "resources/download/Downloader.h"
#include "resources/io/ResourceManager.h"
#include "support/BafWriter.h"
#include "support/TarWriter.h"

#include <chrono>
#include <cmath>
#include <thread>

using namespace testing_support;
using animtest::dataOf;

namespace {

// Checks a battle sprite from loading to pixels: a figure is put in the managers' caches or served
// as a pack, the clock is stepped by hand, and the outcome is read from slots, rendered frames and
// the recorded delegate calls. The delegate turns callbacks into strings in one list, so both
// their order and their number can be compared. Sprites are kept by the fixture until its
// teardown, which also empties the shared managers. The pack tests add a local content server and
// a pumped main loop, because there loading finishes over several rounds.
struct RecordingDelegate : BattleSpriteDelegate {
    void onContact(std::shared_ptr<BattleSprite>) override { calls.push_back("contact"); }
    void onEffect(std::shared_ptr<BattleSprite>) override { calls.push_back("effect"); }
    void onLoad(std::shared_ptr<BattleSprite>, bool ok) override {
        calls.push_back(ok ? "load" : "load failed");
    }
    void onLoop(std::shared_ptr<BattleSprite>) override { calls.push_back("loop"); }
    void onCenterMove(std::shared_ptr<BattleSprite>, engine::Point p) override {
        calls.push_back("centre " + std::to_string(static_cast<int>(p.x)));
    }
    std::vector<std::string> calls;
};

// Picture 1 is the id that cacheFigure gives to red.png, so each record made here shows the red
// square. Fields not set here keep the defaults of BafRecord, which the skew test relies on.
BafRecord record(std::int16_t step, std::uint8_t flags = 0) {
    BafRecord r;
    r.frameNumber = step;
    r.flags = flags;
    r.pictureId = 1;
    return r;
}

class BattleSpriteTest : public gltest::GLTest {
protected:
    void TearDown() override {
        // Sprites go first, while the managers they were loaded through still hold their data. The
        // managers are shared by the whole process, so a figure left in them would be found by the
        // next test.
        sprites.clear();
        BinaryBattleManager::sharedInstance()->clear();
        SkeletonDecorationManager::sharedInstance()->clear();
        SkeletonAnimationManager::sharedInstance()->clear();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        Model::sharedInstance()->clear();
        // clientUpdate writes its leftover time to this shared model; without the reset it would
        // carry over into the next test.
        FightModel::shared()->setAnimLag(0);
        GLTest::TearDown();
    }

    // A cached figure "figure" of the given actions; its base picture is a
    // red 4 × 4 square.
    void cacheFigure(std::vector<BafAction> const& actions) {
        // The figure names three actions, but only those passed in have records. Action ids in the
        // argument must therefore be 1 to 3 to match idle, attack_1 and hit_selector.
        auto animation = SkeletonAnimation::skeletonAnimation(
            dataOf(bafFile({{1, "idle"}, {2, "attack_1"}, {3, "hit_selector"}},
                           {{1, "body"}, {2, "arm"}}, {{1, "red.png"}}, actions)));
        animtest::tick(10);
        SkeletonAnimationManager::sharedInstance()->addSkeletonAnimation("figure", animation);
        // The skin starts with a white atlas and an empty frame list; both are replaced below, so
        // that red.png exists and is red. Animation and skin are registered under the same name,
        // by which the sprite asks for them.
        structDecor skin = animtest::decorOf(SkeletonDecoration::decorNull, "figure", {}, {});
        skin.data = animtest::atlasPvr(255, 0, 0);
        auto const list = animtest::frameList({"red.png"});
        skin.dict = Utils::dictionaryWithData(
            std::make_shared<engine::Data>(std::vector<char>(list.begin(), list.end())));
        SkeletonDecorationManager::sharedInstance()->addDecoration(
            "figure", SkeletonDecoration::skeletonDecoration(skin));
    }
    // Returns a sprite that is ready to play, with an empty call list, so tests see only the
    // callbacks they cause. The fixture's list keeps the sprite alive until teardown even when a
    // test drops its own pointer.
    std::shared_ptr<BattleSprite> loaded() {
        auto sprite = BattleSprite::battleSprite();
        sprites.push_back(sprite);
        sprite->setDelegate(delegate);
        // A cached figure answers 1, while the tests whose figure is not ready at once get 2. Even
        // with 1 the load state is still polled below.
        EXPECT_EQ(sprite->initFromSkeletonName("figure", nullptr), 1);
        // Loading needs both a time tick and a Model update. The limit of ten rounds makes a
        // figure that never loads fail the check below instead of hanging the test.
        for (int i = 0; i < 10 && sprite->getLoadState() != BattleSprite::Loaded; ++i) {
            animtest::tick();
            Model::sharedInstance()->update(0);
        }
        EXPECT_EQ(sprite->getLoadState(), BattleSprite::Loaded);
        delegate->calls.clear();
        return sprite;
    }
    // A figure of one 4 × 4 red picture hanging from (4, 20), on the scene
    // with its origin at (10, 0).
    std::shared_ptr<BattleSprite> redSquareAt10() {
        BafRecord r = record(0);
        r.x = 4, r.y = 20;
        cacheFigure({{1, {{1, {r}}}}});
        auto const sprite = loaded();
        // The sprite draws 512 to the right of its own position, so -512 + 10 puts its origin at
        // screen x 10.
        sprite->setPosition({-512 + 10, 0});
        scene->addChild(sprite);
        return sprite;
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::vector<std::shared_ptr<BattleSprite>> sprites;
};

// Frame numbers run from 0 to count - 1 without gaps, one record for each step of the action.
std::vector<BafRecord> steps(int count) {
    std::vector<BafRecord> records;
    for (int i = 0; i < count; ++i) records.push_back(record(static_cast<std::int16_t>(i)));
    return records;
}

} // namespace

TEST_F(BattleSpriteTest, StepsAt26ASecondCatchingUpWithoutRebuilding) {
    cacheFigure({{1, {{1, steps(10)}}}});
    auto const sprite = loaded();
    ASSERT_TRUE(sprite->playAnim("idle", 0, 0));
    EXPECT_TRUE(sprite->getIsVisible());
    auto const& slot = sprite->getSlots().at(0);
    // Holding the old node keeps its address in use, so a rebuilt child cannot land on the same
    // address and compare equal by chance.
    auto const drawn = slot->getChildren().at(0);
    // At 26 steps a second, 0.1 s is 2.6 steps: two whole steps are taken at once, and the
    // remaining 0.6 of a step stays in the elapsed time for the next update.
    sprite->clientUpdate(0.1f);
    EXPECT_EQ(sprite->getCurrentStep(), 2);
    EXPECT_NEAR(sprite->getElapsed(), 0.1f - 2.0f / 26, 1e-4) << "about 0.0231 s left";
    EXPECT_NEAR(FightModel::shared()->getAnimLag(), sprite->getElapsed(), 1e-6);
    EXPECT_NE(slot->getChildren().at(0), drawn) << "the second step was rebuilt";

    // Playing again starts from step 0 with no leftover. 0.05 s is then 1.3 steps, giving step 1
    // and about 0.0115 s left; the earlier 0.0231 s must not be added.
    sprite->playAnim("idle", 0, 0);
    sprite->clientUpdate(0.05f);
    EXPECT_EQ(sprite->getCurrentStep(), 1);
    EXPECT_NEAR(sprite->getElapsed(), 0.05f - 1.0f / 26, 1e-4);
}

TEST_F(BattleSpriteTest, KeyFramesReachTheDelegateOnTheNextUpdate) {
    // One record carries three flags, so a single step raises three callbacks and their order can
    // be checked. The record's x of 40 reaches the delegate with its sign turned, as -40.
    BafRecord moved = record(1, FRAME_CENTER_MOVE | FRAME_EFFECT | FRAME_CONTACT);
    moved.x = 40;
    cacheFigure({{1, {{1, {record(0), moved, record(2), record(3)}}}},
                 {2, {{1, {record(0), record(1, FRAME_CONTACT)}}, {2, {record(0), record(1)}}}}});
    auto const sprite = loaded();
    ASSERT_TRUE(sprite->playAnim("idle", 0, 0));
    // The extra millisecond keeps float rounding from leaving the elapsed time just short of the
    // first step.
    sprite->clientUpdate(1.0f / 26 + 0.001f);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"centre -40", "effect", "contact"}));
    delegate->calls.clear();
    sprite->setFrame(1, true, false);
    EXPECT_TRUE(delegate->calls.empty()) << "queued, not called from the step";
    // An update of zero seconds takes no step, yet it still delivers the queued callbacks. This
    // shows that delivery depends on the call and not on time passing.
    sprite->clientUpdate(0);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"centre -40", "effect", "contact"}));
    // The answer is the step whose record carries the flag. A flag that no record carries gives
    // -1, which cannot be mistaken for step 0.
    EXPECT_EQ(sprite->getKeyFrame(FRAME_CONTACT, ""), 1);
    EXPECT_EQ(sprite->getKeyFrame(FRAME_APOGEE, ""), -1);

    // attack_3 falls back to attack_1; starting at 5 with 2 cut from an
    // action of 2 steps lands on its last step: loop after the contact.
    delegate->calls.clear();
    ASSERT_TRUE(sprite->playAnim("attack_3", 5, 0));
    sprite->clientUpdate(0);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"contact", "loop"}));
    // The check passes when the second slot is either hidden or has no children, since both mean
    // that nothing of it is drawn.
    EXPECT_FALSE(sprite->getSlots().at(1)->getIsVisible() &&
                 !sprite->getSlots().at(1)->getChildren().empty())
        << "the last step rebuilds its first slot only";
    // The figure has no action named run and no fallback for it, so playAnim refuses, unlike
    // attack_3 above.
    EXPECT_FALSE(sprite->playAnim("run", 0, 0));
    // The pick is random, so one draw could miss hit_selector by luck; twenty draws make it likely
    // that a wrong pick shows up.
    for (int i = 0; i < 20; ++i) EXPECT_NE(sprite->getRandomActionName(), "hit_selector");
}

TEST_F(BattleSpriteTest, SlotNodesCarryTheirRecords) {
    BafRecord r = record(0);
    // The values differ from one another and from neutral ones, so a swapped pair, such as skewX
    // with skewY, or a dropped field cannot go unnoticed.
    r.x = 12, r.y = -7, r.skewX = 15, r.skewY = -5, r.scaleX = 2, r.scaleY = 0.5f, r.opacity = 128;
    cacheFigure({{1, {{1, {r}}}}});
    auto const sprite = loaded();
    ASSERT_TRUE(sprite->playAnim("idle", 0, 0));
    engine::Node const& slot = *sprite->getSlots().at(0);
    EXPECT_FLOAT_EQ(slot.getPosition().x, 12);
    EXPECT_FLOAT_EQ(slot.getPosition().y, -7);
    EXPECT_FLOAT_EQ(slot.getSkewX(), 15);
    EXPECT_FLOAT_EQ(slot.getSkewY(), -5);
    EXPECT_FLOAT_EQ(slot.getScaleX(), 2);
    EXPECT_FLOAT_EQ(slot.getScaleY(), 0.5f);
    // Position, skew and scale sit on the slot node, but opacity and blending belong to the
    // picture inside it. The cast has to succeed before either can be read.
    auto const* picture = dynamic_cast<engine::Sprite const*>(slot.getChildren().at(0).get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getOpacity(), 128);
    // GL_ONE as the source factor means the picture's colours are taken as already multiplied by
    // alpha.
    EXPECT_EQ(picture->getBlendFunc(), (engine::BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
}

TEST_F(BattleSpriteTest, ARecordsDefaultSkewLeansItsSlotByOneDegree) {
    cacheFigure({{1, {{1, {record(0)}}}}});
    auto const sprite = loaded();
    ASSERT_TRUE(sprite->playAnim("idle", 0, 0));
    engine::AffineTransform const t = sprite->getSlots().at(0)->nodeToParentTransform();
    // The tangent of one degree is about 0.01746, while one radian would give about 1.557, so the
    // two units cannot be confused. Taking the larger of b and c accepts the lean on either axis.
    float const lean = std::tan(1.0f * 3.14159265f / 180);
    EXPECT_NEAR(std::max(std::abs(t.b), std::abs(t.c)), lean, 1e-5) << "skew is in degrees";
}

TEST_F(BattleSpriteTest, DrawsAtItsOffsetOrIntoItsSurface) {
    auto const sprite = redSquareAt10();
    ASSERT_TRUE(sprite->playAnim("idle", 0, 0));
    auto const shown = frame();
    // The slot's top-left anchor puts the 4 × 4 picture below (14, 20).
    EXPECT_TRUE(gltest::rgbIs(shown, 15, 18, {255, 0, 0, 255}));
    // This pixel lies between the sprite's origin at 10 and the picture's left edge at 14, so red
    // here would mean that the record's x was ignored.
    EXPECT_TRUE(gltest::rgbIs(shown, 11, 18, {0, 0, 0, 255})) << "left of 512 + x";

    auto const surface = engine::RenderTexture::create("BattleSprite", 700, 128);
    ASSERT_NE(surface, nullptr);
    sprite->setSurface(surface);
    // The action is played again after the surface is set, so that what is read back was drawn
    // with the surface in place.
    sprite->playAnim("idle", 0, 0);
    auto const empty = frame();
    EXPECT_TRUE(gltest::rgbIs(empty, 15, 18, {0, 0, 0, 255})) << "the screen stays empty";
    auto const px = surface->readPixels();
    ASSERT_EQ(px.size(), 700u * 128u * 4u);
    auto at = [&](int x, int y) {
        // Pixels are packed row by row without padding, four bytes each, so a pixel starts at (y *
        // 700 + x) * 4.
        std::uint8_t const* p = &px[(static_cast<std::size_t>(y) * 700 + x) * 4];
        return gltest::Rgba{p[0], p[1], p[2], p[3]};
    };
    // On screen the same pixel was at x 15, which is 10 + 5. In the surface the sprite's own
    // position does not count: its origin is at (576, 64) wherever it stands in the scene.
    EXPECT_EQ(at(576 + 5, 64 + 18), (gltest::Rgba{255, 0, 0, 255})) << "offset by (576, 64)";
    // A pixel far from the figure shows the clear colour: red near half, but alpha 0, so it is
    // transparent when the surface is shown.
    gltest::Rgba const cleared = at(10, 10);
    EXPECT_NEAR(cleared[0], 128, 1);
    EXPECT_EQ(cleared[3], 0);
    scene->removeChild(sprite, true);
}

TEST_F(BattleSpriteTest, ItsSurfaceShownUprightPutsTheFigureWhereItStandsAndOnlyThere) {
    auto const sprite = redSquareAt10();
    // Laid out as a fighter's model lays its surface out: the drawing's
    // (576, 64) on the figure's origin, (10, 0).
    auto const surface = engine::RenderTexture::create("BattleSprite", 1024, 512);
    ASSERT_NE(surface, nullptr);
    surface->setAnchorPoint({0.5f, 0});
    // The middle anchor shifts the 1024 wide surface left by 512, so its left edge is at 10 - 64 -
    // 512 = -566. The figure's origin at 576 in the drawing then lands on 10, and vertically -64 +
    // 64 gives 0.
    surface->setPosition({10 - 64, -64});
    // The flip turns the rendered picture the right way up. Without it the figure would show
    // mirrored from top to bottom, and the pixel checks at y 18 and 22 would not hold.
    surface->getSprite()->setFlipY(true);
    surface->getSprite()->setPosition({512, 256});
    scene->addChild(surface);
    sprite->setSurface(surface);
    ASSERT_TRUE(sprite->playAnim("idle", 0, 0));
    auto const shown = frame();
    EXPECT_TRUE(gltest::rgbIs(shown, 15, 18, {255, 0, 0, 255}));
    EXPECT_TRUE(gltest::rgbIs(shown, 11, 18, {0, 0, 0, 255}));
    // The picture hangs down from y 20 and covers 16 to 20, so 22 is just above it.
    EXPECT_TRUE(gltest::rgbIs(shown, 15, 22, {0, 0, 0, 255}));
    // The texture's sprite covers the figure, not the whole 1024 × 512.
    engine::Quad const q = surface->getSprite()->getQuad();
    // The limit is 4096 square units against 524288 for the full surface, so a quad that was not
    // cut down to the figure fails clearly. The absolute values allow for a flipped quad.
    EXPECT_LT(std::abs(q.tr.x - q.bl.x) * std::abs(q.tr.y - q.bl.y), 64.0f * 64.0f);
    scene->removeChild(surface, true);
    scene->removeChild(sprite, true);
}

TEST_F(BattleSpriteTest, AFigureThatFailsTellsTheDelegate) {
    auto const sprite = BattleSprite::battleSprite();
    sprites.push_back(sprite);
    sprite->setDelegate(delegate);
    // An unknown template is not reported by the return value: 2 only says that the load is
    // pending. The failure reaches the sprite and its delegate with the next Model update.
    EXPECT_EQ(sprite->initFromSkeletonName(99, {}, nullptr), 2) << "no such bot template";
    EXPECT_FALSE(sprite->playAnim("idle", 0, 0)) << "pending";
    Model::sharedInstance()->update(0);
    EXPECT_EQ(sprite->getLoadState(), BattleSprite::LoadFailed);
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"load failed"});
}

// Two sprites on one pack of the content server: one download, both ready;
// a pack of 511 bytes fails them.
class BattleSpritePackTest : public BattleSpriteTest {
protected:
    void SetUp() override {
        BattleSpriteTest::SetUp();
        auto& files = engine::FileUtils::shared();
        // The paths belong to the shared FileUtils, so the old ones are kept here and put back in
        // teardown.
        savedWritable_ = files.getWritablePath();
        savedPackage_ = files.getPackagePath();
        std::filesystem::create_directories(root_.path() / "writable");
        std::filesystem::create_directories(root_.path() / "server");
        files.setWritablePath((root_.path() / "writable").string());
        // No package folder is created here, unlike the other two, so the packs have to come from
        // the server.
        files.setPackagePath((root_.path() / "package").string());
        // The resource state is reset only after the paths have changed, so it does not start out
        // with state from the previous ones.
        ResourceManager::sharedInstance().restoreFirstState();
        server_ = std::make_unique<peers::ContentServer>(root_.path() / "server");
        // The client checks the server's certificate against this file; the local server's own
        // authority has to be known before the first download.
        Morvik::Network::CurlClient::setCaInfo(peers::ContentCa::shared().caFile());
        resources_test::setSessionDomains("", server_->baseUrl());
    }
    void TearDown() override {
        // Downloads are cancelled before the server goes away, so none is left waiting on it. The
        // paths are restored before the resource state is reset, and the base teardown comes last.
        Morvik::Network::Downloader::sharedInstance()->cancelAllDownloads();
        server_.reset();
        resources_test::setSessionDomains("", "");
        auto& files = engine::FileUtils::shared();
        files.setWritablePath(savedWritable_);
        files.setPackagePath(savedPackage_);
        ResourceManager::sharedInstance().restoreFirstState();
        BattleSpriteTest::TearDown();
    }
    // Runs one round of each queue a load may pass through, about every millisecond, until the
    // condition holds or 20 seconds have gone by. The condition is asked again at the end, so
    // success in the final round still counts and a timeout returns false.
    template <typename Done> bool mainLoopUntil(Done done) {
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Morvik::Thread::Dispatcher::getInstance().update();
            ResourceManager::sharedInstance().update(1.0f / 30);
            BackgroundTasks::sharedInstance()->update(1.0f / 30);
            Model::sharedInstance()->update(1.0f / 30);
            animtest::tick(1, 1.0f / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the server
    // that serves files from it.
    TempDir root_;
    std::string savedWritable_, savedPackage_;
    std::unique_ptr<peers::ContentServer> server_;
};

TEST_F(BattleSpritePackTest, TwoSpritesReadOnePackOnce) {
    auto const atlas = animtest::atlasPvr();
    gltest::Bytes const pvr(atlas->bytes(), atlas->bytes() + atlas->size());
    auto const ccz = gltest::cczOf(pvr);
    // The pack holds what one figure needs: the actions, a compressed atlas and the frame list
    // that names its picture. attack_1 has two steps and idle three.
    root_.write("server/arena/dragon.tar",
                tarOf({{"actions.baf",
                        bafFile({{1, "idle"}, {2, "attack_1"}}, {{1, "body"}}, {{1, "red.png"}},
                                {{1, {{1, steps(3)}}}, {2, {{1, steps(2)}}}})},
                       {"skin.pvr.ccz", std::string(ccz.begin(), ccz.end())},
                       {"skin.pvr.plist", animtest::frameList({"red.png"})}}));
    // A tar archive is made of 512-byte blocks, so 511 bytes cannot hold even one header.
    root_.write("server/arena/short.tar", std::string(511, 'x'));

    std::vector<std::shared_ptr<BattleSprite>> pair;
    for (int i = 0; i < 2; ++i) {
        pair.push_back(BattleSprite::battleSprite());
        sprites.push_back(pair.back());
        pair.back()->setDelegate(delegate);
        // Both sprites ask before the loop has run once, so the second request is made while the
        // first is still pending. Both get 2.
        EXPECT_EQ(pair.back()->initFromSkeletonName("/arena/dragon.tar?1", nullptr), 2);
    }
    ASSERT_TRUE(mainLoopUntil([&] {
        return pair[0]->getLoadState() == BattleSprite::Loaded &&
               pair[1]->getLoadState() == BattleSprite::Loaded;
    }));
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"load", "load"}));
    int reads = 0;
    // Each matching request adds 1, so a second download of the same pack would show as 2.
    for (auto const& request : server_->requests())
        reads += request.path.find("dragon") != std::string::npos;
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(pair[0]->playAnim("attack_1", 0, 0));
    // The pack is shared but the playing state is not: starting an action on the first sprite
    // leaves the second with no steps.
    EXPECT_EQ(pair[1]->getStepCount(), 0);
    EXPECT_TRUE(BinaryBattleManager::sharedInstance()->getWaits().empty());

    delegate->calls.clear();
    auto const failing = BattleSprite::battleSprite();
    sprites.push_back(failing);
    failing->setDelegate(delegate);
    failing->initFromSkeletonName("/arena/short.tar?1", nullptr);
    ASSERT_TRUE(mainLoopUntil([&] { return failing->getLoadState() == BattleSprite::LoadFailed; }));
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"load failed"});
}
