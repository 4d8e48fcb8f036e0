// SWF map objects: their string keys, their movie and touch shape, the
// animation delay, the link status marks, and the fog drawn off the
// player's area.
#include "area/AreaTestSupport.h"
#include "app/bus/EventRead.h"
#include "gui/controls/GUISprite.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/AlphaTestNode.h"

namespace {

using namespace areatest;

class SwfObjectTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        if (IsSkipped()) return;
        map = AreaMap::areaMap();
    }
    void TearDown() override {
        map.reset();
        AreaTest::TearDown();
    }
    // The object of link 1 with the client data, resumed.
    std::shared_ptr<SwfObject2> loaded(std::string const& data, int from = 1, int to = 0) {
        setLinks({{1, from, to, 0, data}});
        map->refreshLinks({{1, 0}});
        tick(*map);
        return std::dynamic_pointer_cast<SwfObject2>(map->getObjectByAreaLinkId(1));
    }
    std::shared_ptr<AreaMap> map;
};

TEST_F(SwfObjectTest, StringKeys) {
    struct Case {
        char const* entry;
        float x, y, scaleX, scaleY;
        bool enabled;
    };
    Case const cases[] = {
        {"{}", 0, 0, 1, 1, true},
        {"{x:12px,y:30,scale:0,mirror:-1}", 12, -30, -1, 1, true},
        {"{scale:2,mirror:-1,enabled:0}", 0, 0, -2, 2, false},
        {"{scale:1e300,enabled:}", 0, 0, 1, 1, true},
        {"{x:99999999999,scale:nan,enabled:1}", float(INT_MAX), 0, 1, 1, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.entry);
        auto o = SwfObject2::swfObject2(nullptr);
        o->initWithAreaString(c.entry);
        EXPECT_EQ(o->getPosition().x, c.x);
        EXPECT_EQ(o->getPosition().y, c.y);
        EXPECT_EQ(o->getViewNode()->getScaleX(), c.scaleX);
        EXPECT_EQ(o->getViewNode()->getScaleY(), c.scaleY);
        EXPECT_EQ(o->getIsEnabled(), c.enabled);
        EXPECT_FALSE(o->relatedToBattleGround());
    }
    auto ctf = SwfObject2::swfObject2(nullptr);
    ctf->initWithAreaString("{fight:1,kind:2,focusPointX:5,focusPointY:7,rotate:30}");
    EXPECT_TRUE(ctf->relatedToBattleGround());
    EXPECT_EQ(ctf->getKind(), 2);
    EXPECT_EQ(ctf->getFocusPoint(), std::make_pair(5, 7));
    EXPECT_EQ(ctf->getViewNode()->getRotation(), 30);

    // The flag holder's nick shows in a hint laid out as mark-up: as written.
    ctf->setCtfFightUser(BaseUser(testing_support::object({{"nick", "<b>Вася</b>"}})));
    EXPECT_EQ(getEventData<std::string>(ctf->getAltData(), "text", ""), "&lt;b&gt;Вася&lt;/b&gt;");
}

// A second string changes what it names: the place, the picture's source,
// mirror and scale always, every other field only when its key is there.
TEST_F(SwfObjectTest, ASecondStringKeepsTheFieldsItLacks) {
    struct Case {
        char const* second;
        char const* status;
        char const* label;
        bool underBots, enabled;
        int kind;
        float x, scaleX;
    } const cases[] = {
        {"{x:1}", "talk", "walk", true, false, 2, 1, 1},
        {"{status:,label:,underBots:0,enabled:1,kind:0}", "", "", false, true, 0, 0, 1},
        {"{status:done,label:idle,scale:3}", "done", "idle", true, false, 2, 0, 3},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.second);
        auto o = SwfObject2::swfObject2(nullptr);
        o->initWithAreaString("{status:talk,label:walk,underBots:1,enabled:0,kind:2,x:5,scale:2}");
        o->initWithAreaString(c.second);
        EXPECT_EQ(o->getDefaultHilight(), c.status);
        EXPECT_EQ(o->getLabel(), c.label);
        EXPECT_EQ(o->isUnderBots(), c.underBots);
        EXPECT_EQ(o->getIsEnabled(), c.enabled);
        EXPECT_EQ(o->getKind(), c.kind);
        EXPECT_EQ(o->getPosition().x, c.x);
        EXPECT_EQ(o->getViewNode()->getScaleX(), c.scaleX);
    }
}

TEST_F(SwfObjectTest, PlaysItsMovieAndTouchesInsideItsSelector) {
    auto o = loaded("{type:swf,src:1,x:100,y:-100,label:walk}");
    ASSERT_TRUE(o && o->getBodyPlayer() && o->getSelectorPlayer());
    EXPECT_TRUE(o->getBodyPlayer()->GetLoop());
    // "walk" follows "idle"
    EXPECT_EQ(o->getBodyPlayer()->GetAnimation()->GetMovieClip()->getCurrentFrame(), 10);
    EXPECT_FALSE(o->getSelectorPlayer()->getIsVisible());
    EXPECT_TRUE(o->isCircleHit());
    EXPECT_TRUE(o->isIntersect({100 + 39, 100}));
    EXPECT_FALSE(o->isIntersect({100 + 41, 100}));
    o->setIsEnabled(false);
    EXPECT_FALSE(o->isIntersect({100, 100}));
    o->setIsEnabled(true);
    o->setIsHidden(true);
    EXPECT_FALSE(o->isIntersect({100, 100}));

    // Suspended, it drops the movie; resumed, it plays again.
    o->setIsHidden(false);
    map->suspend(0);
    EXPECT_FALSE(o->getBodyPlayer());
    EXPECT_FALSE(o->getIsVisible());
    map->resume(0);
    tick(*map);
    EXPECT_TRUE(o->getBodyPlayer());
    EXPECT_TRUE(o->getIsVisible());
}

TEST_F(SwfObjectTest, AMovieNotLoadedIsFetched) {
    World::sharedInstance().setAreaObjects(testing_support_table<AreaObject>(
        {{3, object({{"swf", "desk.swf"}, {"swfMobile", "static/test/late.swf"}})}}));
    auto o = loaded("{type:swf,src:3}");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->getMovieFileName(), "static/test/late.swf");
    EXPECT_FALSE(o->getDefinition());
    auto deliver = [&](std::string const& url, bool success) {
        // A movie without the clip the object plays.
        auto data = std::make_shared<engine::Data>(
            swftest::asChars(swftest::clipMovie({{"obj", 0, 0, 8, 8}}, {}, "other")));
        o->onEvent(EvtResourceData, nullptr, {{"url", url}, {"success", success}, {"data", data}});
    };
    deliver("static/test/other.swf", true);
    deliver("static/test/late.swf", false);
    EXPECT_FALSE(o->getDefinition());
    deliver("static/test/late.swf", true);
    ASSERT_TRUE(o->getDefinition());
    EXPECT_EQ(TAnimationsManager::GetSharedInstance().getDefinitionByName("static/test/late.swf"),
              o->getDefinition());
    tick(*map);
    EXPECT_TRUE(o->getDefinition()->IsPrepared());
    // Nothing in it to play or touch.
    EXPECT_FALSE(o->getBodyPlayer());
    EXPECT_FALSE(o->isIntersect({0, 0}));
}

TEST_F(SwfObjectTest, ALargeSelectorTestsItsPixels) {
    auto o = loaded("{type:swf,src:2}");
    ASSERT_TRUE(o && o->getSelectorPlayer());
    EXPECT_FALSE(o->isCircleHit());
    // The movie's frame runs down from the object's place.
    EXPECT_TRUE(o->isIntersect({40, -10}));
    EXPECT_FALSE(o->isIntersect({40, -30}));
    EXPECT_FALSE(o->isIntersect({40, 10}));
    EXPECT_FALSE(o->isIntersect({90, -10}));
}

// The pixel test follows the selector wherever its clip lies around the
// registration point, with the object placed and scaled anywhere.
TEST_F(SwfObjectTest, ALargeSelectorIsHitOnItsPixelsWhereverItsOriginLies) {
    struct Case {
        char const* name;
        int left, top; // the selector's top left from the registration point, y down
        float scale;
    } const cases[] = {
        {"at the registration point", 0, 0, 1},
        {"centred", -40, -10, 1},
        {"standing on it", -40, -20, 1},
        {"centred, scaled", -40, -10, 2},
    };
    int area = 10;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::string const movie = "static/test/sel" + std::to_string(area) + ".swf";
        swftest::RectObject const body{"obj", c.left, c.top, 80, 20};
        swftest::RectObject const selector{"selector", c.left, c.top, 80, 20};
        TAnimationsManager::GetSharedInstance()
            .addDefinition(swftest::asChars(swftest::clipMovie({body, selector})), movie)
            ->PrepareTextures();
        World::sharedInstance().setAreaObjects(
            testing_support_table<AreaObject>({{area, object({{"swf", movie}})}}));
        auto o = SwfObject2::swfObject2(map.get());
        o->initWithAreaString("{x:100,y:-100,src:" + std::to_string(area) +
                              ",scale:" + std::to_string(c.scale) + "}");
        o->resume();
        ++area;
        ASSERT_TRUE(o && o->getSelectorPlayer());
        EXPECT_FALSE(o->isCircleHit());
        // A point of the selector's frame, (u, v) from its top left, y down.
        auto at = [&](float u, float v) {
            return engine::Point{100 + c.scale * (c.left + u), 100 - c.scale * (c.top + v)};
        };
        EXPECT_TRUE(o->isIntersect(at(40, 10)));
        EXPECT_TRUE(o->isIntersect(at(2, 2)));
        EXPECT_TRUE(o->isIntersect(at(78, 18)));
        // Up to its four edges: the player's stage-sized scale stretches
        // the mask over nothing.
        EXPECT_TRUE(o->isIntersect(at(79.5f, 10))) << "right";
        EXPECT_TRUE(o->isIntersect(at(0.5f, 10))) << "left";
        EXPECT_TRUE(o->isIntersect(at(40, 0.5f))) << "top";
        EXPECT_TRUE(o->isIntersect(at(40, 19.5f))) << "bottom";
        EXPECT_FALSE(o->isIntersect(at(80.5f, 10)));
        EXPECT_FALSE(o->isIntersect(at(40, 20.5f)));
        EXPECT_FALSE(o->isIntersect(at(40, -4)));
        EXPECT_FALSE(o->isIntersect(at(40, 24)));
        EXPECT_FALSE(o->isIntersect(at(-4, 10)));
        EXPECT_FALSE(o->isIntersect(at(84, 10)));
    }
}

TEST_F(SwfObjectTest, AnAnimationDelayKeepsItUntouchable) {
    // It starts at its first frame, not a random one.
    auto fresh = SwfObject2::swfObject2(map.get());
    fresh->initWithAreaString("{src:1,animDelay:1500,label:walk}");
    fresh->resume();
    ASSERT_TRUE(fresh->getBodyPlayer());
    EXPECT_EQ(fresh->getBodyPlayer()->GetAnimation()->GetMovieClip()->getCurrentFrame(), 10);

    // "y:" first: a key matches anywhere, and "animDelay:" holds one.
    auto o = loaded("{type:swf,src:1,x:0,y:0,animDelay:1500}");
    ASSERT_TRUE(o && o->getBodyPlayer());
    tick(*map, 43); // 44 updates with the one that loaded it
    EXPECT_FALSE(o->isIntersect({0, 0}));
    tick(*map);
    EXPECT_TRUE(o->isIntersect({0, 0}));
}

TEST_F(SwfObjectTest, LinkStatusMarks) {
    auto o = loaded("{type:swf,src:1}");
    ASSERT_TRUE(o);
    map->updateAreaLinkStatus(1, 3);
    EXPECT_EQ(o->getDialogueHilight(), "talk");
    EXPECT_TRUE(o->getMarker()->isAnimating());
    EXPECT_EQ(o->getMarker()->getParentFrame(), map.get());
    map->updateAreaLinkStatus(1, 7);
    EXPECT_EQ(o->getDialogueHilight(), "");
    EXPECT_FALSE(o->getMarker()->isAnimating());
    EXPECT_EQ(o->getFightId(), "7");
    map->updateAreaLinkStatus(1, 9);
    EXPECT_EQ(o->getFightId(), "");
}

TEST_F(SwfObjectTest, ObjectsOffTheAreaAreFogged) {
    setLinks({{1, 2, 0, 0, "{type:swf,src:1,x:0,y:-40}"},
              {2, 2, 0, 0, "{type:swf,src:1,x:40,y:-64,noFog:1}"},
              {3, 1, 0, 0, "{type:swf,src:1,x:0,y:-64,ghost:#FF8000}"}});
    map->refreshLinks({{1, 0}, {2, 0}, {3, 0}});
    tick(*map);
    map->refreshFogOnObjects();
    scene->addChild(map);
    engine::FramePixels const f = frame();
    // Each object centred on its place. A colour fill takes the multiply
    // colour twice, as the art expects: white at 0.4 twice, white unfogged,
    // and the tint's square at its alpha over the black clear colour.
    EXPECT_TRUE(gltest::rgbIs(f, 10, 30, {40, 40, 40, 255}, 2));
    EXPECT_TRUE(gltest::rgbIs(f, 40, 50, {255, 255, 255, 255}, 2));
    EXPECT_TRUE(gltest::rgbIs(f, 10, 60, {124, 31, 0, 255}, 2));
    scene->removeChild(map);
}

} // namespace
