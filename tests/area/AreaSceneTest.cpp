// The location screen and its frame: zoom limits, pinches and the wheel;
// camera targets by priority; the camera's slide and jump; the picture
// through the surface, its fog and its dark mode; the sub-area window.
#include "app/platform/XY.h"
#include "area/AreaSceneMovies.h"
#include "area/AreaScreens.h"
#include "area/AreaTestSupport.h"
#include "area/scene/AreaClientData.h"
#include "area/scene/GUIMainArea.h"
#include "area/scene/GUIMainAreaFrame.h"
#include "area/scene/GUISubAreaWindow.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"
#include "support/ScopedPortMakers.h"

#include <cmath>

namespace {

using namespace areatest;

constexpr char kBack[] = "static/test/back.swf";
constexpr char kFront[] = "static/test/front.swf";
constexpr int kPinch = 314, kWheel = 339, kClick = 309, kDoubleTap = 313;
using testing_support::object;

class AreaSceneTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        if (IsSkipped()) return;
        previousGui_ = World::sharedInstance().gui();
        gui = MainGUI::create();
        gui->setWidthAndHeight(gltest::kFrame, gltest::kFrame);
        MainGUI::install(gui);
        auto& movies = TAnimationsManager::GetSharedInstance();
        // A 40 × 30 picture, red in its top-left 4 × 4 corner, else blue.
        movies
            .addDefinition(backMovie(40, 30,
                                     pixels(40, 30,
                                            [](int x, int y) {
                                                return x < 4 && y < 4
                                                           ? swftest::Color{255, 0, 0, 255}
                                                           : swftest::Color{0, 0, 255, 255};
                                            })),
                           kBack)
            ->PrepareTextures();
        // Mid-grey fog over all of it; the sub-area clip at (12, 8).
        movies
            .addDefinition(frontMovie("sub1", 40, 30,
                                      pixels(40, 30,
                                             [](int, int) {
                                                 return swftest::Color{128, 128, 128, 255};
                                             }),
                                      12, 8, 0, 0, 5, 6),
                           kFront)
            ->PrepareTextures();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            MainGUI::install(previousGui_);
            previousGui_.reset();
            gui.reset();
        }
        AreaTest::TearDown();
    }
    static void areas(std::initializer_list<std::pair<int, core::Amf>> rows) {
        World::sharedInstance().setAreas(testing_support_table<Area>(rows));
    }
    static core::Amf area(int id, std::string const& clientData, bool front = true) {
        core::Amf row = object(
            {{"id", id}, {"areaBack", kBack}, {"subAreaId", "sub1"}, {"clientData", clientData}});
        if (front) row["areaFrontSwf"] = kFront;
        return row;
    }
    static void act(GUIWidget& widget, int evt, float value, int x = 0, int y = 0) {
        widget.onWidgetAction(&widget, 0, evt, {std::int16_t(x), std::int16_t(y), value});
    }

    std::shared_ptr<MainGUI> gui;

private:
    std::shared_ptr<MainGUI> previousGui_;
};

TEST_F(AreaSceneTest, ZoomLimitsFollowTheParentAndSurviveAnEmptyRoot) {
    auto parent = GUIFrame::frame(1024, 512);
    auto area = GUIMainArea::mainArea();
    parent->addWidget(area);
    // No picture yet: the root is 0 wide, the limits stay finite.
    area->refreshMinScale();
    EXPECT_TRUE(std::isfinite(area->getMinScale()) && std::isfinite(area->getMaxScale()));
    EXPECT_FLOAT_EQ(area->getMaxScale(), 1.5f);
    area->setAreaSize(2048, 1024);
    EXPECT_FLOAT_EQ(area->getMinScale(), 0.375f);
    EXPECT_FLOAT_EQ(area->getMaxScale(), 0.75f);
    EXPECT_FLOAT_EQ(area->getScale(), 0.5625f);
    area->setAreaScale(area->getScale());
    EXPECT_EQ(area->getWidth(), 1152);
    EXPECT_EQ(area->getHeight(), 576);
}

TEST_F(AreaSceneTest, PinchesAndTheWheelZoom) {
    auto area = GUIMainArea::mainArea();
    area->setAreaSize(100, 100);
    ASSERT_FLOAT_EQ(area->getScale(), 1.0f);
    // The first event of a pinch only records the distance; fingers apart
    // by 100 units raise the scale by 0.5, 20 closer lower it by 0.1.
    act(*area, kPinch, 300);
    EXPECT_FLOAT_EQ(area->getScale(), 1.0f);
    act(*area, kPinch, 400);
    EXPECT_FLOAT_EQ(area->getScale(), 1.5f);
    act(*area, kPinch, 380);
    EXPECT_NEAR(area->getScale(), 1.4f, 1e-5);

    // A wheel notch zooms by 0.1 at 1.0 a second.
    act(*area, kWheel, 1);
    for (int i = 0; i < 4; ++i) area->clientUpdate(1.0f / 30);
    EXPECT_EQ(area->getZoomDirection(), 0);
    EXPECT_NEAR(area->getScale(), 1.5f, 1e-5) << "stopped at the limit";
    act(*area, kWheel, -1);
    for (int i = 0; i < 4; ++i) area->clientUpdate(1.0f / 30);
    EXPECT_EQ(area->getZoomDirection(), 0);
    EXPECT_NEAR(area->getScale(), 1.4f, 0.035f);

    // A double tap on empty ground zooms to the limit; a pinch meanwhile is
    // ignored.
    act(*area, kDoubleTap, 0, 1, 1);
    EXPECT_EQ(area->getZoomDirection(), 1);
    float const before = area->getScale();
    act(*area, kPinch, 100);
    act(*area, kPinch, 500);
    EXPECT_EQ(area->getScale(), before);
    for (int i = 0; i < 30; ++i) area->clientUpdate(1.0f / 30);
    EXPECT_FLOAT_EQ(area->getScale(), 1.5f);
}

TEST_F(AreaSceneTest, ClientDataFocusBeatsTheFog) {
    areas(
        {{1, area(1, "{type:focus,focusPointX:30,focusPointY:20}{type:other}")}, {2, area(2, "")}});
    auto scene = GUIMainArea::mainArea();
    EXPECT_FALSE(scene->initWithAreaId(1)) << "the back was there already";
    ASSERT_TRUE(scene->getBackLoaded());
    ASSERT_TRUE(scene->getFogSet());
    float const rs = scene->getRootNode()->getScaleX();
    int const h = scene->getClientHeight();
    EXPECT_EQ(scene->getCameraPriority(), 2);
    EXPECT_EQ(scene->getCameraTargetX(), int(30 * rs));
    EXPECT_EQ(scene->getCameraTargetY(), int(float(h) - 20 * rs));
    scene->SetFog(scene->getFrontLoader().getDefinition());
    EXPECT_EQ(scene->getCameraTargetX(), int(30 * rs)) << "the fog is weaker";

    // Without a focus the fog's sub-area clip is the target.
    scene->initWithAreaId(2);
    EXPECT_EQ(scene->getCameraPriority(), 1);
    EXPECT_EQ(scene->getCameraTargetX(), int(12 * rs));
    EXPECT_EQ(scene->getCameraTargetY(), int(float(h) - 8 * rs));
    ASSERT_TRUE(scene->getFogSprite());
    EXPECT_EQ(scene->getFogSprite()->getSpriteBlendFunc(),
              (engine::BlendFunc{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA}));

    // An area of no record loads nothing.
    EXPECT_FALSE(scene->initWithAreaId(77));
    EXPECT_FALSE(scene->getBackLoaded());
}

TEST_F(AreaSceneTest, TheFrameSlidesAtItsSpeedOrJumps) {
    gui->setWidthAndHeight(200, 200);
    constexpr char kTall[] = "static/test/tall.swf";
    TAnimationsManager::GetSharedInstance()
        .addDefinition(backMovie(400, 1200,
                                 pixels(400, 1200,
                                        [](int, int) {
                                            return swftest::Color{0, 0, 255, 255};
                                        })),
                       kTall)
        ->PrepareTextures();
    core::Amf row = area(1, "{type:focus,focusPointX:100,focusPointY:300}", false);
    row["areaBack"] = kTall;
    areas({{1, row}});
    auto frame = GUIMainAreaFrame::mainAreaFrame();
    frame->open();
    auto const& scene = frame->getMainAreaPtr();
    scene->initWithAreaId(1);
    frame->setJump(false);
    ASSERT_GT(scene->getWidth(), frame->getWidth());
    int const y0 = scene->getY();
    // 200 units a second at 30 frames: 20 units in 3 frames.
    for (int i = 0; i < 3; ++i) frame->clientUpdate(1.0f / 30);
    EXPECT_EQ(std::abs(scene->getY() - y0), 20);
    EXPECT_FALSE(scene->getCameraSettled());
    // Never less than one unit a frame.
    int const y1 = scene->getY();
    frame->clientUpdate(0.0001f);
    EXPECT_EQ(std::abs(scene->getY() - y1), 1);
    // A jump puts the target at the frame's client centre at once.
    frame->setJump(true);
    frame->clientUpdate(1.0f / 30);
    EXPECT_TRUE(scene->getCameraSettled());
    int const centreY = frame->getClientBottom() + frame->getClientHeight() / 2;
    EXPECT_EQ(scene->getBottom() + scene->getCameraTargetY(), centreY);
    // A followed object forces sliding from then on.
    scene->followCameraToPosition({5, -5});
    EXPECT_TRUE(scene->GetNeedSmoothMoving());
    EXPECT_EQ(scene->getCameraPriority(), 4);
}

TEST_F(AreaSceneTest, TheFrameReloadsOnlyWhenTheAreaChanges) {
    areas({{1, area(1, "", false)}, {2, area(2, "", false)}});
    auto frame = GUIMainAreaFrame::mainAreaFrame();
    auto const& scene = frame->getMainAreaPtr();
    frame->onEvent(Evt(169), nullptr, {});
    EXPECT_EQ(scene->getAreaId(), 1);
    EXPECT_FALSE(frame->getJump()) << "the back was there: a slide";
    // The same area does not reload (the followed object keeps the camera);
    // the end of a sea battle always does.
    scene->followCameraToPosition({1, -1});
    frame->onEvent(Evt(169), nullptr, {});
    EXPECT_EQ(scene->getCameraPriority(), 4);
    frame->onEvent(Evt(97), nullptr, {});
    EXPECT_EQ(scene->getCameraPriority(), 0);
    World::sharedInstance().user().setArea(2);
    frame->onEvent(Evt(169), nullptr, {});
    EXPECT_EQ(scene->getAreaId(), 2);
    // Links wait for the back picture.
    frame->onEvent(Evt(103), nullptr, {});
    EXPECT_FALSE(scene->getLinksPending());
    scene->initWithAreaId(77);
    frame->onEvent(Evt(103), nullptr, {});
    EXPECT_TRUE(scene->getLinksPending());
}

TEST_F(AreaSceneTest, MusicAndSuspension) {
    core::Amf first = area(1, "", false), second = area(2, "", false);
    first["soundIntro"] = second["soundIntro"] = "static/test/intro.mp3";
    first["soundAmbient"] = "static/test/a.mp3";
    second["soundAmbient"] = "static/test/b.mp3";
    areas({{1, first}, {2, second}});
    auto scene = GUIMainArea::mainArea();
    scene->initWithAreaId(1);
    scene->loadMusic(false);
    EXPECT_EQ(scene->getIntroUrl(), "static/test/intro.mp3");
    EXPECT_EQ(scene->getAmbientUrl(), "static/test/a.mp3");
    // Files that arrive are kept for the player by their address only.
    scene->onEvent(Evt(294), nullptr,
                   {{"url", std::string("static/test/a.mp3")},
                    {"success", true},
                    {"fullPath", std::string("/cache/a.mp3")}});
    scene->onEvent(Evt(294), nullptr, {{"url", std::string("static/test/other.mp3")}});

    // Suspended twice: stopped once; resumed: the ambient only.
    EXPECT_EQ(scene->getMusicState(), 0);
    scene->suspend();
    EXPECT_EQ(scene->getMusicState(), 2);
    EXPECT_TRUE(scene->getIntroUrl().empty());
    scene->suspend();
    scene->resume();
    EXPECT_EQ(scene->getMusicState(), 1);

    // Loading an area unloads the music; the same intro with another
    // ambient keeps the intro and takes the new ambient.
    scene->initWithAreaId(2);
    EXPECT_TRUE(scene->getAmbientUrl().empty());
    scene->loadMusic(true);
    EXPECT_EQ(scene->getAmbientUrl(), "static/test/b.mp3");
    scene->loadMusic(false);
    EXPECT_EQ(scene->getAmbientUrl(), "static/test/b.mp3");
}

TEST_F(AreaSceneTest, TheSceneReachesTheScreenThroughTheSurface) {
    core::Amf dark = area(3, "", false);
    dark["morok"] = true;
    areas({{1, area(1, "", false)}, {2, area(2, "")}, {3, dark}});
    // A parent as wide as the picture: the scene is drawn at scale 1.
    auto parent = GUIFrame::frame(40, 30);
    gui->addWidget(parent);
    parent->setPosition(0, 0, AnchorLeft | AnchorBottom);
    auto view = GUIMainArea::mainArea();
    parent->addWidget(view);
    scene->addChild(gui);
    auto shot = [&](int areaId) {
        view->initWithAreaId(areaId);
        view->setAreaScale(1.0f);
        view->setPosition(0, 0, AnchorLeft | AnchorBottom);
        view->clientUpdate(1.0f / 30);
        return frame();
    };
    // Upright: the red corner is the picture's top left; GL rows go up.
    auto plain = shot(1);
    auto const* surface = view->getSurfaceSprite()->getSurfaceTexture().get();
    view->clientUpdate(1.0f / 30);
    EXPECT_EQ(view->getSurfaceSprite()->getSurfaceTexture().get(), surface)
        << "kept while its size stays";
    EXPECT_TRUE(gltest::rgbIs(plain, 1, 28, {255, 0, 0, 255}, 2));
    EXPECT_TRUE(gltest::rgbIs(plain, 20, 10, {0, 0, 255, 255}, 2));
    // The grey fog halves what it covers (the lower right), not the corner.
    auto fogged = shot(2);
    EXPECT_TRUE(gltest::rgbIs(fogged, 38, 5, {0, 0, 128, 255}, 3));
    EXPECT_TRUE(gltest::rgbIs(fogged, 1, 28, {255, 0, 0, 255}, 2));
    // The dark mode greys and tints the whole picture.
    auto tinted = shot(3);
    EXPECT_EQ(view->getSurfaceSprite()->getCustomShader(), "areamorok");
    EXPECT_TRUE(gltest::rgbIs(tinted, 20, 10, {10, 10, 93, 255}, 6));
    scene->removeChild(gui);
}

TEST_F(AreaSceneTest, TheSubAreaWindowSizesAndActsOnItsView) {
    World& world = World::sharedInstance();
    world.setSubAreas(testing_support_table<SubArea>(
        {{5, object({{"id", 5},
                     {"title", "Cave"},
                     {"size", "400,300"},
                     {"areaBack", kBack},
                     {"description", "Dark."}})},
         {6, object({{"id", 6}, {"size", "1,2,3"}, {"swf", kBack}})},
         {7, object({{"id", 7}, {"size", "4,4"}, {"swf", kBack}})}}));
    setLinks({{20, 1, 0, 1, "{type:btn,sub:5}{component:areaItems}"}});
    auto map = AreaMap::areaMap();
    auto window = GUISubAreaWindow::createSubAreaWindow(map);
    window->openWithSubAreaId(5, 9);
    auto const& view = window->getSubArea();
    float const s = XY(2);
    EXPECT_EQ(view->getWidth(), int(s * 400));
    EXPECT_EQ(view->getHeight(), int(s * 300));
    EXPECT_EQ(window->getGoalId(), 9);
    EXPECT_TRUE(view->getBackground()) << "the picture of its areaBack";
    EXPECT_TRUE(window->getDescriptionFrame()->getIsVisible());

    // A click at (x, y) of the view hits the map at (x / s, (y - h) / s).
    auto button = std::make_shared<StandIn>(MapObjectsType::Button, map.get(), "btn");
    button->initWithAreaLink(20, "{type:btn,sub:5}");
    button->setPosition({100 / s, (250 - float(view->getHeight())) / s});
    map->addObject(AreaMap::ListKind::Buttons, button, false);
    // The button's link opens the main GUI's location items window.
    testing_support::ScopedPortMakers<AreaPort> const areaScreens(Morvik::Area::areaScreenMakers());
    auto& items = gui->getSlots().areaItemsWindow;
    items = AreaPort::make(&AreaPort::Makers::areaItemsWindow);
    ASSERT_TRUE(items);
    items->close();
    engine::Point const at = view->convertToWorldSpace({100, 250});
    view->onWidgetAction(view.get(), 0, kClick, {std::int16_t(at.x), std::int16_t(at.y), 0});
    EXPECT_TRUE(items->isOpen());
    items->close();
    view->onWidgetAction(view.get(), 0, 310, {std::int16_t(at.x), std::int16_t(at.y), 0});
    engine::Point const off = view->convertToWorldSpace({10, 10});
    view->onWidgetAction(view.get(), 0, kClick, {std::int16_t(off.x), std::int16_t(off.y), 0});
    EXPECT_FALSE(items->isOpen()) << "other actions and empty ground";

    // A size of three parts keeps the size.
    window->openWithSubAreaId(6, 0);
    EXPECT_EQ(view->getWidth(), int(s * 400));
    window->close();
    EXPECT_EQ(window->getGoalId(), 0);
    EXPECT_FALSE(window->getDescriptionFrame()->getIsVisible());

    // Open, it dims the main GUI behind it to 0.3 of its colour.
    auto white = addDrawNode(
        [] {
            engine::DrawPrimitives::setDrawColor4F(1, 1, 1, 1);
            engine::DrawPrimitives::drawSolidRect({0, 0},
                                                  {float(gltest::kFrame), float(gltest::kFrame)});
        },
        -10);
    scene->addChild(gui);
    gui->addWidget(window);
    window->openWithSubAreaId(7, 0);
    window->setPosition(gltest::kFrame, gltest::kFrame, AnchorRight | AnchorTop);
    auto shot = frame();
    EXPECT_TRUE(gltest::rgbIs(shot, 1, 1, {77, 77, 77, 255}, 3));
    scene->removeChild(gui);
    scene->removeChild(white);
}

} // namespace
