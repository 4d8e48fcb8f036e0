// The sea battle scene over its movies, headless on GL: what the battle movie
// builds, the touches that become battle events, the repair markers, the
// steering wheel, the shields' return from a reflection and the drawing
// order. The scene stands at the top left of the 64 × 64 frame, so a stage
// point (x, y) is drawn at GL (x, 64 − y).
#include "AreaTestSupport.h"
#include "SeaFightMovies.h"
#include "app/bus/EventRead.h"

#include "area/scene/AreaSeaFight.h"
#include "area/scene/seafight/HoleObject.h"
#include "area/scene/seafight/SeaFightObjects.h"
#include "area/scene/seafight/ShipControl.h"
#include "gui/toolkit/ActionPointer.h"
#include "support/HeardEvents.h"
#include "templates/ShipTemplates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

using testing_support::HeardEvents;
using testing_support::object;

// These names are lookup keys, not files to read: each movie is built in memory and registered
// under its name, and the ship templates below refer to the ships and the wheel by the same
// strings. A name changed in one place only would leave the scene without that movie.
constexpr char kBattle[] = "static/test/battle.swf";
constexpr char kBare[] = "static/test/battle_bare.swf";
constexpr char kPlayerShip[] = "static/test/pship.swf";
constexpr char kEnemyShip[] = "static/test/eship.swf";
constexpr char kWheelMovie[] = "static/test/wheel.swf";
// Stage position of the wheel, written to the ship template. At 100 it lies beyond the 64-unit
// frame, so the wheel movie is reached by touches and stays out of the pixels that the drawing
// test reads.
constexpr int kWheelX = 100, kWheelY = 100;

// The scene starts with neither a battle movie nor ships. Each test calls setDefinition and
// setShips itself, because their order and repetition are part of what is tested. The base fixture
// supplies the GL scene, the fake server clock "now" and step() for running frames.
class AreaSeaFightTest : public areatest::AreaTest {
protected:
    void SetUp() override {
        areatest::AreaTest::SetUp();
        // A skip in the base SetUp returns here without ending this function, so it has to be
        // asked for; the scene must not be touched after it. TearDown makes the same check.
        if (IsSkipped()) return;
        battle = add(kBattle, seatest::battleMovie());
        // This variant is only registered here; the test that needs it fetches it from the manager
        // by name.
        seatest::BattleMovieOptions bare;
        bare.flashes = false;
        add(kBare, seatest::battleMovie(bare));
        add(kPlayerShip, seatest::objectMovie("obj", seatest::kBlue, 20, 20, 30, 30));
        add(kEnemyShip, seatest::objectMovie("obj", seatest::kRed, 10, 10, 30, 30));
        add(kWheelMovie, seatest::objectMovie("selector", seatest::kGrey, 0, 0, 10, 10));
        World& world = World::sharedInstance();
        // The tests call setShips(1, 2), the player's ship first. So row 1 carries the wheel and
        // its place, while row 2 needs no more than its enemy movie.
        world.setShipTpls(testing_support_table<ShipTpl>(
            {{1, object({{"id", 1},
                         {"seafightPlayerShip", kPlayerShip},
                         {"seafightEnemyShip", kEnemyShip},
                         {"seafightWheel", kWheelMovie},
                         {"seafightWheelPositionX", kWheelX},
                         {"seafightWheelPositionY", kWheelY}})},
             {2, object({{"id", 2}, {"seafightEnemyShip", kEnemyShip}})}}));
        // The user belongs to the shared World and outlives the test, so its kind is kept here and
        // put back in TearDown.
        savedKind_ = world.user().getKind();
        sea = AreaSeaFight::areaSeaFight();
        scene->addChild(sea);
        // With the top left corner anchored at the frame's top, stage y grows downwards while node
        // y grows upwards. A movie point (x, y) is therefore (x, -y) in the scene's own space,
        // which is why the tests below negate every y taken from the movie constants.
        sea->setPosition(0, gltest::kFrame, AnchorLeft | AnchorTop);
        // As the tests below show, 265 carries a "holeId", 266 a "shieldId", 267 a "targetId" with
        // its place and 268 the "way" of a turn. 270 comes once when the scene has both its movie
        // and its ships.
        heard = std::make_unique<HeardEvents>(std::vector<int>{265, 266, 267, 268, 270});
    }

    void TearDown() override {
        // The listener and the scene go before the base TearDown, which resets the animation
        // manager and clears Model. The scene is taken out of its parent first, so that resetting
        // the pointer gives up the fixture's last hold on it.
        if (!IsSkipped()) {
            heard.reset();
            scene->removeChild(sea);
            sea.reset();
            World::sharedInstance().user().setKind(savedKind_);
        }
        areatest::AreaTest::TearDown();
    }

    // Registers the bytes under the name and prepares the textures at once, as the base fixture
    // does for its own movies. The returned definition can go straight to setDefinition.
    static std::shared_ptr<TSWFDefinition> add(char const* name, std::vector<char> bytes) {
        auto definition =
            TAnimationsManager::GetSharedInstance().addDefinition(std::move(bytes), name);
        definition->PrepareTextures();
        return definition;
    }

    // A tap at a point of the scene's own space.
    bool tap(engine::Point at) { return sea->selectObject(sea->convertToWorldSpace(at)); }

    // Collects the indices of the player's holes whose marker is visible. Being a set, it tells
    // which holes are marked but not in what order they were chosen.
    std::set<int> markedHoles() const {
        std::set<int> marked;
        for (auto const& [index, hole] : sea->getPlayerHoles())
            if (hole->getMarker()->getIsVisible()) marked.insert(index);
        return marked;
    }

    std::shared_ptr<TSWFDefinition> battle;
    std::shared_ptr<AreaSeaFight> sea;
    std::unique_ptr<HeardEvents> heard;

private:
    int savedKind_ = 0;
};

// Loading the same movie twice must replace the pieces, not add to them, so every count below is
// taken after the second load.
TEST_F(AreaSeaFightTest, TheBattleMovieBuildsEveryPieceOnce) {
    sea->setDefinition(battle);
    ASSERT_TRUE(sea->getDefinitionSet());
    EXPECT_TRUE(sea->getIsActive());
    // The scene's children are the pieces' markers. Had the first set stayed behind, this number
    // would grow with the second load.
    std::size_t const markers = sea->getChildren().size();
    // A weak pointer, because a shared one would itself keep the old hole alive and the expiry
    // check below could not pass.
    std::weak_ptr<CommonSeaFightObject> firstHole = sea->getPlayerHole(1);

    sea->setDefinition(battle);
    EXPECT_TRUE(firstHole.expired()) << "the first set is dropped";
    EXPECT_EQ(sea->getChildren().size(), markers) << "its markers went with it";
    EXPECT_EQ(sea->getPlayerHoles().size(), 30u);
    EXPECT_EQ(sea->getEnemyHoles().size(), 30u);
    EXPECT_EQ(sea->getPlayerGuns().size(), 3u);
    EXPECT_EQ(sea->getEnemyGuns().size(), 3u);
    EXPECT_EQ(sea->getTargets().size(), 3u);
    EXPECT_EQ(sea->getPlayerShieldButtons().size(), 3u);
    EXPECT_EQ(sea->getPlayerShields().size(), 3u);
    EXPECT_EQ(sea->getPlayerBlows().size(), 9u);
    EXPECT_EQ(sea->getEnemyBlows().size(), 9u);
    EXPECT_EQ(sea->getEnemyShields().size(), 3u);
    EXPECT_EQ(sea->getFrontObjects().size(), 36u);
    EXPECT_EQ(sea->getBackObjects().size(), 42u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(sea->getTarget(i)->getIsVisible()) << i;
        EXPECT_FALSE(sea->getPlayerShieldButton(i)->getIsVisible()) << i;
        EXPECT_EQ(sea->getPlayerShield(i)->getState(), "empty") << i;
    }
    // Pieces are numbered from 1. With three guns, 0 and 4 lie just outside the range and give
    // null instead of a neighbour.
    EXPECT_EQ(sea->getPlayerGun(0), nullptr);
    EXPECT_EQ(sea->getPlayerGun(4), nullptr);
    EXPECT_EQ(sea->getTarget(1)->getIconPath(), "static/data/gui/follow/seaGunIcon.png");
    EXPECT_EQ(sea->getPlayerHole(1)->getIconPath(), "static/data/gui/follow/seaRepairIcon.png");
    // Activating a blow returns its place in world space, so the movie's point is negated in y and
    // converted before comparing.
    engine::Point const blow = sea->activateEnemyBlow(1);
    engine::Point const place =
        sea->convertToWorldSpace({float(seatest::kEnemyBlowX), -float(seatest::kEnemyBlowY)});
    EXPECT_FLOAT_EQ(blow.x, place.x);
    EXPECT_FLOAT_EQ(blow.y, place.y);
    // There are nine blows, so 10 is one past the end and yields a zero point.
    EXPECT_FLOAT_EQ(sea->activateEnemyBlow(10).x, 0);

    sea->reset();
    EXPECT_FALSE(sea->getDefinitionSet());
    EXPECT_TRUE(sea->getPlayerHoles().empty());
    EXPECT_EQ(sea->getChildren().size(), 0u);
}

// Without the flash clips the blow and enemy shield collections stay empty, and activating one
// gives the point (0, 0) rather than failing. The other pieces do not depend on the flashes.
TEST_F(AreaSeaFightTest, AMovieWithoutFlashesStillMakesItsObjects) {
    sea->setDefinition(TAnimationsManager::GetSharedInstance().getDefinitionByName(kBare));
    EXPECT_TRUE(sea->getPlayerBlows().empty());
    EXPECT_TRUE(sea->getEnemyBlows().empty());
    EXPECT_TRUE(sea->getEnemyShields().empty());
    EXPECT_EQ(sea->getEnemyShield(1), nullptr);
    // The three activators share one signature, so member pointers let a single loop put the same
    // question to each.
    for (auto activate : {&AreaSeaFight::activatePlayerBlow, &AreaSeaFight::activateEnemyBlow,
                          &AreaSeaFight::activateEnemyShield}) {
        engine::Point const p = (sea.get()->*activate)(1);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
    }
    EXPECT_EQ(sea->getTargets().size(), 3u);
}

// The movie holds nothing but an empty "Loc" sprite. Every piece is still created and numbered, so
// callers need not check for a missing clip; the calls below must simply pass without a clip to
// act on.
TEST_F(AreaSeaFightTest, AClipTheMovieLacksLeavesAPieceHitOnlyByItsMarker) {
    seatest::MovieWriter w;
    int const loc = w.sprite({});
    sea->setDefinition(add("static/test/none.swf", w.movie(loc, "Loc")));
    ASSERT_EQ(sea->getPlayerHoles().size(), 30u);
    // getPlayerHole returns the common base, while the fire clip and the hint belong to
    // HoleObject. The cast is unchecked and relies on the player's holes being of that type.
    auto hole = std::static_pointer_cast<HoleObject>(sea->getPlayerHole(1));
    hole->setState("small", false);
    hole->setEnabled(true);
    EXPECT_EQ(hole->getHolePlayer(), nullptr);
    EXPECT_FALSE(hole->selectObject({0, 0}));
    auto gun = sea->getEnemyGun(2);
    gun->setState("impact_1", false);
    EXPECT_EQ(gun->getState(), "impact_1");
    sea->getPlayerShield(1)->setReflect(false);
    auto target = sea->getTarget(1);
    // Both flags are needed, since a marker shows only on a piece that is visible and enabled.
    target->setVisible(true);
    target->setEnabled(true);
    // Never placed, its marker stands at the scene's origin.
    EXPECT_TRUE(tap({1, 1}));
    EXPECT_EQ(heard->drain(), std::vector<int>{267});
    // About 57 units from the origin, well outside the marker's reach of 30.
    EXPECT_FALSE(tap({-40, -40}));
    sea->updateHolesEnabled();
    sea->setShips(1, 2);
    ASSERT_NE(sea->getShipControl(), nullptr);
    EXPECT_FALSE(sea->getShipControl()->selectObject({0, 0}));
    EXPECT_FALSE(sea->getShipControl()->isIntersectWheel({0, 0}));
    step(3);
}

// The event carries the target's world position cut to whole numbers, not the point that was
// touched. The hit area is a circle around the centre with its edge left out.
TEST_F(AreaSeaFightTest, ATappedTargetRaisesItsIdAndPlaceWithinThirtyUnits) {
    sea->setDefinition(battle);
    auto target = sea->getTarget(2);
    target->setVisible(true);
    target->setEnabled(true);
    engine::Point const centre{float(seatest::kTargetX + 40), -float(seatest::kTargetY)};
    ASSERT_TRUE(tap(centre));
    EXPECT_EQ(heard->drain(), std::vector<int>{267});
    // The payload is still readable after drain(), which has taken the code from the list.
    EventData const& data = *heard->payloadOf(267);
    engine::Point const world = sea->convertToWorldSpace(target->getPosition());
    EXPECT_EQ(getEventData<int>(data, "targetId", 0), 2);
    EXPECT_EQ(getEventData<int>(data, "x", -1), int(world.x));
    EXPECT_EQ(getEventData<int>(data, "y", -1), int(world.y));

    // Pins the strict limit: 29.9 from the centre hits, while exactly 30 misses on either side.
    struct Case {
        float dx;
        bool hit;
    } const cases[] = {{29.9f, true}, {30.0f, false}, {-30.0f, false}};
    for (Case const& c : cases) {
        EXPECT_EQ(tap({centre.x + c.dx, centre.y}), c.hit) << c.dx;
        EXPECT_EQ(heard->drain().size(), c.hit ? 1u : 0u) << c.dx;
    }
    target->setEnabled(false);
    EXPECT_FALSE(tap(centre)) << "a disabled target is passed over";
}

// Buttons are made here outside the scene's own set, with or without a scene to belong to. In
// every case the touch is reported as taken; whether an event follows depends on the type and on
// having a scene.
TEST_F(AreaSeaFightTest, OnlyTargetsAndShieldButtonsInAFrameRaiseEvents) {
    struct Case {
        ButtonType type;
        bool inFrame;
        int evt; // 0: none
    } const cases[] = {{ButtonType::Target, true, 267},
                       {ButtonType::Shield, true, 266},
                       {ButtonType::Wheel, true, 0},
                       {ButtonType::Target, false, 0}};
    for (Case const& c : cases) {
        auto button = ButtonSeaFightObject::buttonSeaFightObject(
            c.type, c.inFrame ? sea.get() : nullptr, battle, 3, "Loc.bg_bottom.target_3", false,
            {0, 0});
        // The selector's own centre is a certain hit, so the cases differ only in what the hit
        // raises.
        engine::Point const centre = button->getSelectable()->getSelectorCenter();
        EXPECT_TRUE(button->selectObject(centre));
        std::vector<int> const heardCodes = heard->drain();
        EXPECT_EQ(heardCodes, c.evt ? std::vector<int>{c.evt} : std::vector<int>{}) << c.evt;
        if (c.evt == 266) {
            EXPECT_EQ(getEventData<int>(*heard->payloadOf(266), "shieldId", 0), 3);
        }
    }
}

// A hole can be picked when it is enabled and burning. The repair hint follows both conditions,
// while the marker is left to updateHolesEnabled.
TEST_F(AreaSeaFightTest, AHoleIsPickedOnItsSelectorButNeverWhenDamp) {
    sea->setDefinition(battle);
    auto hole = std::static_pointer_cast<HoleObject>(sea->getPlayerHole(1));
    hole->setState("small", false);
    hole->setEnabled(true);
    EXPECT_EQ(hole->getFireClipName(), "Loc.bg.fire_ship");
    ASSERT_NE(hole->getSelectable(), nullptr);
    ASSERT_NE(hole->getRepairHint(), nullptr);
    EXPECT_TRUE(hole->getRepairHint()->getIsVisible());
    engine::Point const selector = hole->getSelectable()->getSelectorCenter();
    // The fire sits at the "dummy1" place of the mirrored hole.
    EXPECT_FLOAT_EQ(selector.x, float(seatest::kHoleX - 4));
    EXPECT_FLOAT_EQ(selector.y, -float(seatest::kHoleY + 4));
    EXPECT_FALSE(hole->getMarker()->getIsVisible()) << "enabling shows no marker";

    ASSERT_TRUE(tap(selector));
    EXPECT_EQ(heard->drain(), std::vector<int>{265});
    EXPECT_EQ(getEventData<int>(*heard->payloadOf(265), "holeId", 0), 1);

    // The loop ends with the hole "damp" and still enabled, so the tap after it fails because of
    // the state alone.
    for (std::string const state : {"empty", "damp"}) {
        hole->setState(state, false);
        EXPECT_FALSE(hole->getRepairHint()->getIsVisible()) << state;
    }
    EXPECT_FALSE(tap(selector));
    EXPECT_TRUE(heard->drain().empty());
    // The opposite case: a state that burns, but on a disabled hole.
    hole->setState("large", false);
    hole->setEnabled(false);
    EXPECT_FALSE(hole->getRepairHint()->getIsVisible());
}

// The fire clip follows the kind of hole in the movie: with hullHoles off the same numbering
// yields sail holes, which burn with another clip.
TEST_F(AreaSeaFightTest, SailHolesBurnWithTheSailFire) {
    seatest::BattleMovieOptions sails;
    sails.hullHoles = false;
    sea->setDefinition(add("static/test/sails.swf", seatest::battleMovie(sails)));
    auto hole = std::static_pointer_cast<HoleObject>(sea->getEnemyHole(3));
    hole->setState("medium", false);
    EXPECT_EQ(hole->getFireClipName(), "Loc.bg.fire_parus");
    EXPECT_EQ(hole->getSelectable(), nullptr) << "enemy holes cannot be picked";
}

TEST_F(AreaSeaFightTest, HoleStatesSortSmallFirstAndUnknownLast) {
    std::vector<std::pair<int, HoleState>> states;
    int i = 0;
    for (std::string const name : {"damp", "odd", "large", "small", "empty", "other", "medium"})
        states.emplace_back(i++, HoleState(name));
    // The sort must be stable: "odd" and "other" are both unknown and compare equal, so they keep
    // their input order, entries 1 and 5, behind "damp".
    std::stable_sort(states.begin(), states.end(),
                     [](auto const& a, auto const& b) { return a.second < b.second; });
    std::vector<std::string> names;
    for (auto const& [index, state] : states) names.push_back(state.getName());
    EXPECT_EQ(names, (std::vector<std::string>{"small", "medium", "large", "empty", "damp", "odd",
                                               "other"}));
    EXPECT_EQ(HoleState().getName(), "empty");
}

// Damp and empty holes get no marker: in the first case hole 7 is passed over, and in the last
// none is marked. The expected sets are written small to large for the reader; a set ignores that
// order.
TEST_F(AreaSeaFightTest, RepairMarkersPointAtTheThreeWorstHoles) {
    struct Case {
        std::map<int, std::string> holes; // the others "empty"
        std::set<int> marked;
    } const cases[] = {
        {{{2, "large"}, {5, "small"}, {7, "damp"}, {9, "medium"}}, {5, 9, 2}},
        {{{1, "small"}, {6, "large"}}, {1, 6}},
        {{{4, "small"}, {8, "small"}, {3, "medium"}}, {4, 8, 3}},
        {{{1, "damp"}}, {}},
    };
    sea->setDefinition(battle);
    for (Case const& c : cases) {
        // All the cases share one scene, so every hole is set anew; otherwise the damage of the
        // case before would still count.
        for (int i = 1; i <= 30; ++i) {
            auto it = c.holes.find(i);
            sea->getPlayerHole(i)->setState(it == c.holes.end() ? "empty" : it->second, false);
        }
        sea->updateHolesEnabled();
        EXPECT_EQ(markedHoles(), c.marked);
    }
}

// The marker needs visible and enabled together. A recommendation changes the icon but does not
// show the marker, and hiding a target does not clear its enabled flag, so the marker returns when
// the target does.
TEST_F(AreaSeaFightTest, MarkersFollowEnablingAndRecommendation) {
    sea->setDefinition(battle);
    auto target = sea->getTarget(1);
    target->setVisible(true);
    target->setRecommended();
    EXPECT_FALSE(target->getMarker()->getIsVisible());
    target->setEnabled(true);
    EXPECT_TRUE(target->getMarker()->getIsVisible());
    EXPECT_EQ(target->getIconPath(), SeaFight::kRecommendedIcon);
    target->unsetRecommend();
    EXPECT_EQ(target->getIconPath(), "static/data/gui/follow/seaGunIcon.png");
    target->setVisible(false);
    EXPECT_FALSE(target->getMarker()->getIsVisible());
    target->setVisible(true);
    EXPECT_TRUE(target->getMarker()->getIsVisible());
}

// The control needs the movie as well as the wheel of the player's ship, and either may arrive
// first. Both orders must end in the same state and raise 270 exactly once.
TEST_F(AreaSeaFightTest, TheWheelMakesOneControlWhicheverComesFirst) {
    for (bool wheelFirst : {true, false}) {
        sea->reset();
        // Throws away whatever the previous order raised, so the next check counts this round
        // alone.
        heard->drain();
        if (wheelFirst) sea->setShips(1, 2);
        sea->setDefinition(battle);
        if (!wheelFirst) sea->setShips(1, 2);
        EXPECT_EQ(heard->drain(), std::vector<int>{270}) << wheelFirst;
        auto const& wheel = sea->getWheel();
        // Bound by reference to the scene's own pointer. A copy would own the control too, and the
        // weak pointer below would not expire on the reload.
        auto const& control = sea->getShipControl();
        ASSERT_NE(wheel, nullptr);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(wheel->getIsVisible());
        EXPECT_FALSE(control->getIsVisible());
        EXPECT_FLOAT_EQ(control->getPosition().x, float(kWheelX));
        // The control stands 20 units above the wheel: -100 + 20 gives -80.
        EXPECT_FLOAT_EQ(control->getPosition().y, -float(kWheelY) + 20);
        EXPECT_FLOAT_EQ(control->getContentSize().width, float(seatest::kControlW));
        EXPECT_NE(sea->getPlayerShip(), nullptr);
        EXPECT_NE(sea->getEnemyShip(), nullptr);
        std::weak_ptr<ShipControl> made = control;
        // Loading again replaces the control although setShips is not called a second time, so the
        // wheel movie already at hand has to be used.
        sea->setDefinition(battle);
        EXPECT_TRUE(made.expired());
        EXPECT_NE(sea->getShipControl(), nullptr) << "remade from the loaded wheel";
    }
}

// Follows one whole use: tapping the wheel opens the control in place of the marker, a button
// sends the turn and disables the wheel, and the control closes once its turn has played out.
TEST_F(AreaSeaFightTest, TheWheelTurnsOnceAndHidesWhenTheTurnEnds) {
    sea->setDefinition(battle);
    sea->setShips(1, 2);
    auto const wheel = sea->getWheel();
    auto const control = sea->getShipControl();
    wheel->setEnabled(true);
    // Drops the events raised while setting up, so that the later checks see those of the touches
    // alone.
    heard->drain();

    // The control's parts: the wheel picture and the buttons below it.
    float const left = float(kWheelX) - seatest::kControlW / 2.0f + 3;
    float const top = -float(kWheelY) + 20 + seatest::kControlH + 3;
    // These points are in the scene's space, where y grows upwards: the buttons lie 35 below the
    // parts' top edge and 60 apart.
    engine::Point const leftButton{left + 5, top - 35}, rightButton{left + 65, top - 35};
    engine::Point const wheelPicture{left + 30, top - 10}, elsewhere{left + 30, top + 30};

    // The tap opens the control yet is reported as not taken, and it raises no event.
    ASSERT_FALSE(tap({float(kWheelX) + 5, -float(kWheelY) - 5}));
    EXPECT_TRUE(control->getIsVisible());
    EXPECT_FALSE(wheel->getMarker()->getIsVisible());
    EXPECT_FALSE(tap(wheelPicture));
    EXPECT_TRUE(control->getIsVisible()) << "a touch on the wheel picture keeps it open";
    // The 60 × 20 wheel is tested by its mask, not by a circle of 30.
    EXPECT_TRUE(control->isIntersectWheel({left + 59, top - 1}));
    EXPECT_FALSE(control->isIntersectWheel({left + 30, top - 25}));
    EXPECT_FALSE(tap(elsewhere));
    EXPECT_FALSE(control->getIsVisible());
    EXPECT_TRUE(wheel->getMarker()->getIsVisible()) << "shown again: the wheel is enabled";
    EXPECT_TRUE(heard->drain().empty());

    // Opens the control directly, without a tap on the wheel. selectObject then takes the point in
    // the scene's space, so the conversion done by tap() is not needed.
    control->myShow();
    EXPECT_TRUE(control->selectObject(rightButton));
    EXPECT_EQ(heard->drain(), std::vector<int>{268});
    EXPECT_EQ(getEventData<int>(*heard->payloadOf(268), "way", 0), -1);

    // A turn leaves the wheel disabled, so it is enabled again before the second one.
    wheel->setEnabled(true);
    control->myShow();
    tap(leftButton);
    EXPECT_EQ(heard->drain(), std::vector<int>{268});
    EXPECT_EQ(getEventData<int>(*heard->payloadOf(268), "way", 0), 1);
    EXPECT_FALSE(wheel->getEnabled());
    control->hide();
    EXPECT_TRUE(control->getIsVisible()) << "hide() waits for the turn";
    // The limit of 30 steps makes a turn that does not end fail the check below instead of hanging
    // the test.
    for (int i = 0; i < 30 && control->getIsVisible(); ++i) step();
    EXPECT_FALSE(control->getIsVisible());

    // With no turn running, frames alone do not close the control, and hide() takes effect at
    // once.
    control->myShow();
    step(3);
    EXPECT_TRUE(control->getIsVisible()) << "shown at rest it stays";
    control->hide();
    EXPECT_FALSE(control->getIsVisible());
}

// The return is timed by the server clock, not by the step given to update(), which adds up to
// only a fraction of a second here. A new reflection restarts the wait, and only an active,
// undestroyed shield returns.
TEST_F(AreaSeaFightTest, AShieldReturnsToActiveAfterTheLastReflection) {
    sea->setDefinition(battle);
    auto const shield = sea->getPlayerShield(2);
    shield->setActive();
    shield->setReflect(false);
    now += 1.0;
    shield->update(1.0f / 30);
    shield->setReflect(false);
    // This is 2.3 s after the first reflection but 1.3 s after the second. Staying in "reflect"
    // shows that the wait runs from the latest one; 0.15 s more, at 1.45 s, ends it.
    now += 1.3;
    shield->update(1.0f / 30);
    EXPECT_EQ(shield->getState(), "reflect") << "1.3 s after the second";
    now += 0.15;
    shield->update(1.0f / 30);
    EXPECT_EQ(shield->getState(), "active");

    // True marks the reflection that destroys the shield, so even 2 s bring no return.
    shield->setReflect(true);
    now += 2;
    shield->update(1.0f / 30);
    EXPECT_EQ(shield->getState(), "reflect") << "a destroyed shield stays";
    // setEmpty() takes back the earlier setActive(), so this plain reflection has no active state
    // to return to.
    shield->setEmpty();
    shield->setReflect(false);
    now += 2;
    shield->update(1.0f / 30);
    EXPECT_EQ(shield->getState(), "reflect") << "so does an inactive one";
}

// Reads the drawing order from single pixels. The enemy ship covers 10 to 40 on both axes and the
// player's 20 to 50, so the two overlap from 20 to 40.
TEST_F(AreaSeaFightTest, ThePlayerShipCoversTheEnemyAndItsBlowsAndFrontHolesCoverIt) {
    sea->setShips(1, 2);
    sea->setDefinition(battle);
    sea->getPlayerHole(1)->setState("small", false);
    sea->activateEnemyBlow(1);
    auto const f = frame();
    // Turns a stage point into a GL pixel by flipping y: (11, 38) is read at (11, 26).
    auto at = [](int x, int y) { return std::pair<int, int>{x, gltest::kFrame - y}; };
    // Each probe sits where one layer should win. At (11, 38) x is short of the player's ship, at
    // (45, 45) the enemy ship has ended, and (25, 25) and (37, 33) lie in the overlap, where the
    // order decides the colour.
    struct Probe {
        std::pair<int, int> p;
        gltest::Rgba colour;
        char const* what;
    } const probes[] = {
        {at(11, 38), gltest::kRed, "the enemy ship alone"},
        {at(15, 15), gltest::kGreen, "a blow over the enemy ship"},
        {at(25, 25), gltest::kBlue, "the player ship over the blow"},
        {at(45, 45), gltest::kBlue, "the player ship alone"},
        {at(37, 33), {255, 255, 0, 255}, "a front hole over the player ship"},
    };
    for (Probe const& p : probes)
        EXPECT_TRUE(gltest::rgbIs(f, p.p.first, p.p.second, p.colour, 2)) << p.what;
}

} // namespace
