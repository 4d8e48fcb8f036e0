// The package's sea battle art read as the client reads it: the generated
// ship, wheel and sea front movies parsed by the client's SWF loader under
// the names the ship templates and the sea location give, and the sea
// battle scene built on them. Every clip, label and part the scene asks for
// is there, each piece stands on the sea location, and the crew's pieces
// (a hole, a target, a shield button, the wheel) answer a tap.
#include "Ships.h"

#include "area/AreaTestSupport.h"
#include "area/scene/AreaSeaFight.h"
#include "area/scene/seafight/HoleObject.h"
#include "area/scene/seafight/SeaFightObjects.h"
#include "area/scene/seafight/ShipControl.h"
#include "support/HeardEvents.h"
#include "support/TempDir.h"
#include "templates/ShipTemplates.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using testing_support::HeardEvents;
using testing_support::object;

// Checks that the generated sea battle movies and the scene classes fit together. The fixture
// writes the movies to a temporary directory, registers each under its client path, points ship
// template 1 at the ship and wheel paths and hangs an empty sea location in the scene. The first
// test looks names up in the front movie alone. The other two hand that movie to the location
// through setDefinition, which has to come before a piece is fetched, and then examine the pieces'
// players, positions and the events they send.
constexpr char kPlayerShip[] = "static/data/ships/player_ship.swf";
constexpr char kEnemyShip[] = "static/data/ships/enemy_ship.swf";
constexpr char kWheel[] = "static/data/ships/wheel.swf";
constexpr char kFront[] = "static/data/areas/sea_front.swf";

class SeaArtTest : public areatest::AreaTest {
protected:
    // A skip in the base SetUp only returns from that function, so it has to be asked about here
    // before anything is loaded. After a skip, front, sea and heard stay null.
    void SetUp() override {
        areatest::AreaTest::SetUp();
        if (IsSkipped()) return;
        package::writeShips(dir.path() / "static/data");
        // Each movie is registered under the same relative path it was read from. That string is
        // the key for the lookup of front below and for the ship template's fields, so the two
        // must not drift apart.
        for (char const* name : {kPlayerShip, kEnemyShip, kWheel, kFront}) {
            std::ifstream in(dir.path() / name, std::ios::binary);
            std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
            auto definition =
                TAnimationsManager::GetSharedInstance().addDefinition(std::move(bytes), name);
            definition->PrepareTextures();
        }
        front = TAnimationsManager::GetSharedInstance().getDefinitionByName(kFront);
        // One template with id 1 serves both sides, since it names a player ship and an enemy
        // ship; setShips(1, 1) relies on that id.
        World::sharedInstance().setShipTpls(
            testing_support_table<ShipTpl>({{1, object({{"id", 1},
                                                        {"seafightPlayerShip", kPlayerShip},
                                                        {"seafightEnemyShip", kEnemyShip},
                                                        {"seafightWheel", kWheel},
                                                        {"seafightWheelPositionX", 120},
                                                        {"seafightWheelPositionY", 120}})}}));
        sea = AreaSeaFight::areaSeaFight();
        scene->addChild(sea);
        // The location hangs by its top left corner, so its pieces lie at negative y, which is
        // what onTheSea expects.
        sea->setPosition(0, gltest::kFrame, AnchorLeft | AnchorTop);
        // Only these four event numbers are recorded, and listening starts before a definition is
        // set, so one sent while the pieces are built would show up in the first drain.
        heard = std::make_unique<HeardEvents>(std::vector<int>{265, 266, 267, 270});
    }

    // Undoes SetUp in reverse: the listener goes first, then the location leaves the scene and is
    // released, and only then does the base tear down what they stood on. A skipped test has no
    // sea to remove, hence the same check.
    void TearDown() override {
        if (!IsSkipped()) {
            heard.reset();
            scene->removeChild(sea);
            sea.reset();
        }
        areatest::AreaTest::TearDown();
    }

    // A point of the scene's own space (y up from the location's top) lies
    // on the sea location.
    static bool onTheSea(engine::Point p) {
        // The bounds are strict, so a piece left at the default (0, 0) fails, as does one on the
        // very edge.
        return p.x > 0 && p.x < float(package::kSeaWidth) && p.y < 0 &&
               p.y > -float(package::kSeaHeight);
    }

    // Takes a point in the location's own space and converts it, because selectObject is given
    // world coordinates. The result tells whether something took the tap.
    bool tap(engine::Point at) { return sea->selectObject(sea->convertToWorldSpace(at)); }

    testing_support::TempDir dir;
    std::shared_ptr<TSWFDefinition> front;
    std::shared_ptr<AreaSeaFight> sea;
    std::unique_ptr<HeardEvents> heard;
};

// Builds the full list of dotted paths first and looks them up at the end. The list comes to 464
// keys: 9 written out, 20 for the fires, 39 for each of the three numbered groups, 18 blows and
// 300 hole states.
TEST_F(SeaArtTest, TheFrontMovieHoldsEveryClipLabelAndPartTheSceneAsksFor) {
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(front->IsPrepared());
    // A label is there when a part under it is: the emblems show theirs.
    std::vector<std::string> keys = {
        "Loc.bg.player_logo.sadar.emblem",       "Loc.bg.player_logo.valor.emblem",
        "Loc.bg_bottom.enemy_logo.valor.emblem", "Loc.bg.repair_hint",
        "Loc.bg.ship_control.idle.wheel",        "Loc.bg.ship_control.idle.button_left",
        "Loc.bg.ship_control.idle.button_right", "Loc.bg.ship_control.left.wheel",
        "Loc.bg.ship_control.right.wheel"};
    for (char const* fire : {"fire_ship", "fire_parus"})
        for (char const* state : {"damp", "small", "medium", "large", "empty"})
            for (char const* part : {"obj", "selector"})
                keys.push_back(std::string("Loc.bg.") + fire + "." + state + "." + part);
    // Grows to eleven labels: idle, active and three numbered variants of each shot result, such
    // as impact_1 or overflight_3.
    std::vector<std::string> gunLabels = {"idle", "active"};
    for (char const* shot : {"impact", "undershot", "overflight"})
        for (int n = 1; n <= 3; ++n)
            gunLabels.push_back(shot + std::string("_") + std::to_string(n));
    // The player's guns are looked up in both layers, bg and bg_bottom, the enemy's in bg_bottom
    // alone. With eleven labels that makes 33 gun keys for each number, for instance
    // Loc.bg.player_gun_1.impact_1.obj.
    for (int i = 1; i <= 3; ++i) {
        std::string const n = std::to_string(i);
        for (std::string const& label : gunLabels)
            for (char const* gun :
                 {"bg.player_gun_", "bg_bottom.player_gun_", "bg_bottom.enemy_gun_"})
                keys.push_back("Loc." + std::string(gun) + n + "." + label + ".obj");
        for (char const* state : {"active", "empty", "reflect"})
            keys.push_back("Loc.bg_bottom.player_shield_" + n + "." + state + ".obj");
        keys.push_back("Loc.bg_bottom.target_" + n);
        keys.push_back("Loc.bg.player_shield_button_" + n);
        keys.push_back("Loc.bg_bottom.enemy_shield_" + n);
    }
    for (int i = 1; i <= 9; ++i)
        for (char const* blow : {"Loc.bg_bottom.player_blow_", "Loc.bg_bottom.enemy_blow_"})
            keys.push_back(blow + std::to_string(i));
    for (int i = 1; i <= 30; ++i) {
        // The first twenty holes are in the hull, the last ten in the sails.
        char const* marker = i <= 20 ? ".dummy1" : ".dummy2";
        for (char const* hole : {"Loc.bg.player_hole_", "Loc.bg_bottom.enemy_hole_"})
            for (char const* state : {"damp", "small", "medium", "large", "empty"})
                keys.push_back(hole + std::to_string(i) + "." + state + marker);
    }
    // A soft check, so a single run lists every missing key by name instead of ending at the
    // first.
    for (std::string const& key : keys) EXPECT_NE(front->GetObjectInfo(key), nullptr) << key;
}

// Goes through the pieces by number, starting at 1 as in the movie's names, and adds the ships
// last, since they come from the template and not from the front movie.
TEST_F(SeaArtTest, TheSceneBuildsEveryPieceOnTheSeaAndBothShipsAndTheWheel) {
    sea->setDefinition(front);
    ASSERT_TRUE(sea->getDefinitionSet());
    for (int i = 1; i <= 30; ++i)
        for (bool own : {true, false}) {
            // The getters' results are cast down without a runtime check, so this line relies on
            // both hole getters handing out HoleObject instances.
            auto hole = std::static_pointer_cast<HoleObject>(own ? sea->getPlayerHole(i)
                                                                 : sea->getEnemyHole(i));
            hole->setState("medium", false);
            ASSERT_NE(hole->getHolePlayer(), nullptr) << i;
            EXPECT_NE(hole->getFirePlayer(), nullptr) << i;
            // Enemy holes take their fire from the bg layer too, although their own clips are in
            // bg_bottom. The clip changes between hole 20 and hole 21, the same border as between
            // the dummy1 and dummy2 markers.
            EXPECT_EQ(hole->getFireClipName(), i <= 20 ? "Loc.bg.fire_ship" : "Loc.bg.fire_parus");
            EXPECT_TRUE(onTheSea(hole->getPosition())) << i;
        }
    for (int i = 1; i <= 3; ++i) {
        // A player's gun has an upper and a lower part, while an enemy gun is one simple object
        // with its own player.
        auto gun = std::static_pointer_cast<PlayerGunObject>(sea->getPlayerGun(i));
        ASSERT_NE(gun->getUpper()->getPlayer(), nullptr) << i;
        EXPECT_NE(gun->getLower(), nullptr) << i;
        EXPECT_TRUE(onTheSea(gun->getUpper()->getPosition())) << i;
        auto enemyGun = std::static_pointer_cast<SimpleSeaFightObject>(sea->getEnemyGun(i));
        EXPECT_NE(enemyGun->getPlayer(), nullptr) << i;
        for (auto piece : {sea->getTarget(i), sea->getPlayerShieldButton(i)}) {
            auto button = std::static_pointer_cast<ButtonSeaFightObject>(piece);
            EXPECT_NE(button->getPlayer(), nullptr) << i;
            EXPECT_TRUE(onTheSea(button->getPosition())) << i;
        }
        EXPECT_NE(sea->getPlayerShield(i)->getPlayer(), nullptr) << i;
    }
    // The sizes are checked as well as the entries: at(1) to at(9) would also succeed with a
    // surplus entry. The keys start at 1, so at(9) is the last of nine.
    EXPECT_EQ(sea->getPlayerBlows().size(), 9u);
    EXPECT_EQ(sea->getEnemyBlows().size(), 9u);
    EXPECT_EQ(sea->getEnemyShields().size(), 3u);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_TRUE(onTheSea(sea->getPlayerBlows().at(i)->getPosition())) << i;
        EXPECT_TRUE(onTheSea(sea->getEnemyBlows().at(i)->getPosition())) << i;
    }

    sea->setShips(1, 1);
    ASSERT_NE(sea->getPlayerShip(), nullptr);
    ASSERT_NE(sea->getEnemyShip(), nullptr);
    EXPECT_TRUE(onTheSea(sea->getPlayerShip()->getPosition()));
    EXPECT_TRUE(onTheSea(sea->getEnemyShip()->getPosition()));
    EXPECT_LT(sea->getPlayerShip()->getPosition().x, sea->getEnemyShip()->getPosition().x)
        << "the player's ship on the left, the enemy's on the right";
    ASSERT_NE(sea->getWheel(), nullptr);
    EXPECT_NE(sea->getWheel()->getPlayer(), nullptr);
    // Exactly one event since SetUp: setting the ships sends 270, and neither building the pieces
    // nor changing the state of sixty holes sends any of the four.
    EXPECT_EQ(heard->drain(), std::vector<int>{270});
    auto const& control = sea->getShipControl();
    ASSERT_NE(control, nullptr);
    EXPECT_NE(control->getWheelPlayer(), nullptr);
    EXPECT_NE(control->getLeftButton(), nullptr);
    EXPECT_NE(control->getRightButton(), nullptr);
    // Drawn for a while: the rocking ships and the burning holes play on.
    step(40);
}

// Taps land on the selector centre each piece reports, so the test follows the art if a piece is
// moved. No ships are set, as these pieces need only the front movie.
TEST_F(SeaArtTest, TheCrewsPiecesAnswerATapWhereTheyAreDrawn) {
    sea->setDefinition(front);
    auto hole = std::static_pointer_cast<HoleObject>(sea->getPlayerHole(5));
    hole->setState("small", false);
    // The hole gets a state and is enabled before its selectable is asked for; the tap point comes
    // from that selectable, so a null one must end the test here.
    hole->setEnabled(true);
    ASSERT_NE(hole->getSelectable(), nullptr);
    EXPECT_NE(hole->getRepairHint(), nullptr);
    ASSERT_TRUE(tap(hole->getSelectable()->getSelectorCenter()));
    EXPECT_EQ(heard->drain(), std::vector<int>{265});

    // Pairs a piece with the event its tap must send. Different numbers, 2 and 3, keep the two
    // cases from sharing an index.
    struct Case {
        std::shared_ptr<CommonSeaFightObject> piece;
        int evt;
    } const cases[] = {{sea->getTarget(2), 267}, {sea->getPlayerShieldButton(3), 266}};
    for (Case const& c : cases) {
        auto button = std::static_pointer_cast<ButtonSeaFightObject>(c.piece);
        // Unlike the hole, these buttons are also made visible before the tap.
        button->setVisible(true);
        button->setEnabled(true);
        ASSERT_TRUE(tap(button->getSelectable()->getSelectorCenter())) << c.evt;
        EXPECT_EQ(heard->drain(), std::vector<int>{c.evt});
        // Switched off again so that this button cannot take the tap meant for the next one.
        button->setEnabled(false);
    }
}

} // namespace
