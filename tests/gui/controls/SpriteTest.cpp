// GUISprite, GUIBatchSprite, GUISurfaceSprite and mergeSprites: size from the
// image scale, event 325, the coloured states and the hilight drawn into the
// test frame.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUISprite.h"

#include <numbers>
#include <optional>

namespace {

using guitest::ControlsTest;

// Covers the image widgets: sizes and scales, the event raised when an image is set, tints and
// shaders by state, the mirrored batch, the render texture and merging. Two tests subscribe this
// recorder to the image event; it stores the success flags in order, so a failure event can be
// told from no event at all. The other tests change a sprite's state and read getters or a pixel
// of a drawn frame.
struct ImageSetRecorder : EventListener {
    std::vector<bool> got;
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        if (evt == EvtSpriteImageSet) got.push_back(boost::any_cast<bool>(data.at("success")));
    }
};

class SpriteTest : public ControlsTest {};

TEST_F(SpriteTest, SizeFollowsTheImageScaleAndItsAbsoluteValue) {
    auto sprite = GUISprite::spriteWithName(kWhite);
    ASSERT_TRUE(sprite->getSprite());
    EXPECT_EQ(sprite->getWidth(), 16); // 8 pixels at XY(2)
    EXPECT_EQ(sprite->getSprite()->getBlendFunc(), (engine::BlendFunc{0x302, 0x303}));
    // The image scale is relative to the view's: 0.5 × XY(2) = XY(1), so 8 pixels become 8 units.
    sprite->setImageScale(0.5f);
    EXPECT_FLOAT_EQ(sprite->getSpriteScaleX(), XY(1));
    EXPECT_FLOAT_EQ(sprite->getImageScaleX(), 0.5f);
    EXPECT_EQ(sprite->getWidth(), 8);
    // A negative scale mirrors the image, while the size uses its absolute value: 8 × 2 = 16.
    sprite->setSpriteScaleX(-XY(2));
    EXPECT_EQ(sprite->getWidth(), 16);
    EXPECT_FLOAT_EQ(sprite->getSprite()->getScaleX(), -2);
    // The mirrored image stays centred in the widget, at 16 / 2.
    EXPECT_EQ(sprite->getSprite()->getPosition().x, 8);

    setViewScale(1.25f);
    auto bigger = GUISprite::spriteWithName(kWhite);
    EXPECT_EQ(bigger->getWidth(), 20); // 8 × 2.5
}

TEST_F(SpriteTest, ImageSetEventsForFoundMissingKeptAndEmptyNames) {
    // The event field has three outcomes: true, false, or empty when no event may be raised.
    struct Case {
        char const* name;
        bool keepOnMiss;
        bool found;
        std::optional<bool> event;
        bool imageAfter;
    };
    // A miss normally drops the image and reports false. With keepOnMiss the old image stays and
    // no event is raised, though the call still returns false. An empty name clears the image,
    // counts as found and raises nothing.
    Case const cases[] = {
        {kWhite, false, true, true, true},
        {"static/data/gui/missing.png", false, false, false, false},
        {"static/data/gui/missing.png", true, false, std::nullopt, true},
        {"", false, true, std::nullopt, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a sprite that has an image, so the last checks can tell a kept
        // image from a dropped one.
        auto sprite = GUISprite::spriteWithName(kWhite);
        ImageSetRecorder recorder;
        // Subscribed after creation, so the first image is not among the recorded events.
        sprite->addEventListener(EvtSpriteImageSet, &recorder);
        EXPECT_EQ(sprite->setSprite(c.name, c.keepOnMiss), c.found);
        if (c.event)
            EXPECT_EQ(recorder.got, std::vector<bool>{*c.event});
        else
            EXPECT_TRUE(recorder.got.empty());
        EXPECT_EQ(sprite->getSprite() != nullptr, c.imageAfter);
        EXPECT_EQ(sprite->getWidth(), 16) << "a miss keeps the size";
    }
}

TEST_F(SpriteTest, ColouredStatesDarkenAndGreyWhileDrawn) {
    auto sprite = GUISprite::spriteWithName(kWhite);
    scene->addChild(sprite);
    sprite->setColor({200, 150, 99});
    sprite->setIsTouched(true);
    EXPECT_TRUE(gltest::rgbIs(frame(), 8, 8, {200, 150, 99}, 1)) << "not coloured: no darkening";

    sprite->setIsColored(true);
    // Darkening takes each channel to two thirds: 200 to 133, 150 to 100 and 99 to 66.
    EXPECT_TRUE(gltest::rgbIs(frame(), 8, 8, {133, 100, 66}, 1));
    sprite->setIsTouched(false);
    // Hovering darkens by the same amount as touching.
    sprite->setIsMouseOver(true);
    EXPECT_TRUE(gltest::rgbIs(frame(), 8, 8, {133, 100, 66}, 1));
    sprite->setIsMouseOver(false);

    // Set before disabling, to show that the grey shader is a temporary replacement and that
    // enabling brings this one back.
    sprite->setCustomShader("sprite");
    sprite->setIsEnabled(false);
    EXPECT_EQ(sprite->getSprite()->getShaderName(), "blackandwhite");
    auto grey = gltest::pixel(frame(), 8, 8);
    // The tint has three different channels, so equal ones in the frame prove that the grey shader
    // was really used.
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);
    sprite->setIsEnabled(true);
    EXPECT_EQ(sprite->getSprite()->getShaderName(), "sprite");
}

TEST_F(SpriteTest, HilightPulsesBetweenFullAndHalfOpacity) {
    auto sprite = GUISprite::spriteWithName(kWhite);
    scene->addChild(sprite);
    sprite->setAnimHilight(true);
    EXPECT_EQ(sprite->getSprite()->getOpacity(), 255);
    sprite->clientUpdate(std::numbers::pi_v<float> / 4);
    // Half of 255 is 127.5, hence the tolerance of 1.
    EXPECT_NEAR(sprite->getSprite()->getOpacity(), 127, 1);
    // Switching off in the middle of a pulse must restore full opacity and not leave the half
    // value.
    sprite->setAnimHilight(false);
    EXPECT_EQ(sprite->getSprite()->getOpacity(), 255);
}

TEST_F(SpriteTest, BatchSpriteMirrorsIntoFourQuarters) {
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(white_, {0, 0, 8, 8}), "static/data/gui/test/quarter.png");
    auto batch = GUIBatchSprite::batchSprite("static/data/gui/test/quarter.png", 3);
    ASSERT_TRUE(batch->getBatch());
    // One quad per quarter: the 8 pixel image mirrored both ways makes 16 × 16 pixels, and the
    // widget is 16 × 2 = 32 wide.
    EXPECT_EQ(batch->getBatch()->getQuadCount(), 4u);
    EXPECT_FLOAT_EQ(batch->getSpriteWidth(), 16);
    EXPECT_FLOAT_EQ(batch->getSpriteHeight(), 16);
    EXPECT_EQ(batch->getWidth(), 32);

    auto missing = GUIBatchSprite::batchSprite("static/data/gui/test/none.png", 1);
    EXPECT_FALSE(missing->getBatch());
    EXPECT_EQ(missing->getWidth(), 0);
}

TEST_F(SpriteTest, SurfaceSpriteReusesItsRenderTextureForTheSameSize) {
    auto source = GUISprite::spriteWithName(kWhite);
    auto surface = GUISurfaceSprite::surfaceSprite(true);
    ImageSetRecorder recorder;
    surface->addEventListener(EvtSpriteImageSet, &recorder);
    // Filled in by the call with the area of the drawn content.
    engine::Rect rect;
    surface->refreshWithContentOfWidget(source.get(), rect);
    auto first = surface->getSurfaceTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(rect.size.width, 16);
    surface->refreshWithContentOfWidget(source.get(), rect);
    // The size is unchanged, so the texture is reused, yet the success event is raised again for
    // the new content.
    EXPECT_EQ(surface->getSurfaceTexture(), first);
    EXPECT_EQ(recorder.got, (std::vector<bool>{true, true}));
    // Without a source widget the surface lets go of its texture.
    surface->refreshWithContentOfWidget(nullptr, rect);
    EXPECT_FALSE(surface->getSurfaceTexture());
}

TEST_F(SpriteTest, MergeSpritesRestoresBothSprites) {
    auto base = GUISprite::spriteWithName(kWhite);
    auto overlay = GUISprite::spriteWithName(kWhite);
    // A tint and a position unlike the defaults, so that a value the merge failed to put back
    // would show.
    overlay->setColor({10, 20, 30});
    overlay->setPosition(3, 4, AnchorDefault);
    auto texture = GUISprite::mergeSprites(base.get(), overlay.get(), {1, 0x303});
    ASSERT_TRUE(texture);
    EXPECT_EQ(overlay->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(overlay->getX(), 3);
    // The blend function passed to the merge applies to the merge alone; the overlay has its own
    // again afterwards.
    EXPECT_EQ(overlay->getSpriteBlendFunc(), (engine::BlendFunc{0x302, 0x303}));
    EXPECT_FALSE(GUISprite::mergeSprites(base.get(), nullptr, {1, 0x303}));
}

} // namespace
