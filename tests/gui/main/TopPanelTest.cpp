// The top of the main screen: the own panel's disc and HP, the opponent's HP
// disc and short numbers, a portrait composed from a look pack, the top
// panel's fight mode and the opponent panel's opening and closing, the own
// panel's goal pointer, the mount bar. Drawn offscreen and read back.
#include "gui/main/MainScreenTestSupport.h"

#include "app/text/AbbreviateNumber.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/hud/GUIArcBar.h"
#include "gui/toolkit/GUIAvatarCircle.h"
#include "gui/main/hud/GUIMountPanel.h"
#include "gui/main/hud/GUITopBuffsPanel.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/main/hud/GUITopIndicators.h"
#include "gui/main/hud/GUITopPanel.h"
#include "gui/main/hud/GUIBattleButton.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/GUIBuffData.h"
#include "messages/Look.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "support/TarWriter.h"
#include "templates/TemplateValues.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"

#include <cstdio>
#include <string>

namespace {

using testing_support::object;
using gltest::Bytes;

// A look pack: a white RGBA atlas of side 128 in a ccz, one frame over all of it.
std::shared_ptr<engine::Data> lookPack(std::string const& frame) {
    // The pixels are white because the portrait tints the part: white multiplied by the hair
    // colour gives exactly that colour, which the test can then read from the screen.
    constexpr int kSide = 128;
    Bytes const white(std::size_t(kSide) * kSide * 4, 255);
    Bytes const atlas = gltest::cczOf(gltest::pvrV3(gltest::chars4("rgba"),
                                                    gltest::bits4(8, 8, 8, 8), 0, kSide, kSide,
                                                    white));
    // The frame's name comes from the caller, and its rectangle and source size both cover the
    // full 128 × 128 with no offset or rotation, so the part has no transparent border.
    std::string const list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>frames</key><dict><key>" + frame +
        "</key><dict><key>frame</key><string>{{0,0},{128,128}}</string>"
        "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
        "<key>sourceSize</key><string>{128,128}</string></dict></dict>"
        "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
    // The texture and its plist share the base name atlas. The binary atlas goes into a string by
    // its iterators, so zero bytes inside do not cut it short.
    std::string const tar = testing_support::tarOf(
        {{"atlas.pvr.ccz", std::string(atlas.begin(), atlas.end())}, {"atlas.pvr.plist", list}});
    return std::make_shared<engine::Data>(std::vector<char>(tar.begin(), tar.end()));
}

} // namespace

// The tests reach the panels in two ways: through the whole screen after makeGui(), where slots()
// gives its parts, or as single widgets put on the scene. Colours are read from the drawn frame at
// points converted by onScreen(). Fight model, tables, user and pulse phase are shared and are
// therefore reset between tests.
class TopPanelTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
        // picture() cuts its frames out of this texture, so SetUp stops here when it is missing.
        ASSERT_TRUE(atlas);
        // The disc background: piece 5 of the test atlas, 16 × 16.
        picture("static/data/gui/bagbutton/bottom_btn_bag_back.png", {16, 16, 16, 16});
        // The panels' backgrounds: the whole atlas, 48 × 48.
        for (char const* name : {"static/data/gui/toppanel/bar_left.png",
                                 "static/data/gui/toppanel/bar_right.png",
                                 "static/data/gui/toppanel/mount_bar.png"})
            picture(name, {0, 0, 48, 48});
        // The phase is shared by the mount panels and outlives them. Starting from 0 makes the
        // pulse test independent of the tests run before it.
        GUIMountPanel::pulsePhase() = 0;
    }
    void TearDown() override {
        FightModel::resetSharedInstance();
        templates_test::resetWorldTables();
        World::sharedInstance().user().reset("test");
        GUIMountPanel::pulsePhase() = 0;
        maintest::MainScreenTest::TearDown();
    }
    // Registers a piece of the test atlas under the name of a real picture, so that widgets asking
    // for that name get a known size and colour.
    void picture(std::string const& name, engine::Rect const& rect) {
        engine::SpriteFrameCache::shared().addSpriteFrame(engine::SpriteFrame::create(atlas, rect),
                                                          name);
    }
    // The widget's local point in GL frame coordinates.
    static engine::Point onScreen(GUIWidget& widget, float x, float y) {
        return widget.convertToWorldSpace({x, y});
    }
    // Filled in SetUp only when the test is not skipped.
    std::shared_ptr<engine::Texture> atlas;
};

namespace {
// The colour of the disc's background piece, seen wherever the arc does not cover it.
gltest::Rgba const kBack{guitest::pieceColor(5)[0], guitest::pieceColor(5)[1],
                         guitest::pieceColor(5)[2], 255};
}

TEST_F(TopPanelTest, TheOwnDiscShowsTheFactionColourInNormalPlay) {
    makeGui(64, 64);
    gui->setState(MainGUI::StateNormal);
    auto const& own = slots().topPanel->getPersPanel();
    ASSERT_TRUE(own);
    EXPECT_EQ(own, slots().persPanel);
    auto const& disc = own->getArcBar();
    EXPECT_EQ(disc->getProgress(), 100);
    // Draw the disc alone: the HUD's other placeholders overlap it at 64 × 64.
    own->getParentFrame()->removeWidget(own, false);
    scene->addChild(own, 100);
    own->setPosition(0, 0, AnchorDefault);
    World& world = World::sharedInstance();
    // Kinds are looked up by name in this table, so the numbers 1 and 2 used below get their
    // meaning here.
    world.setEnums(AmfMap<AmfMap<int>>(object({{"kind", object({{"sadar", 2}, {"amber", 1}})}})));
    struct Case {
        int kind;
        gltest::Rgba disc;
    };
    for (Case c : {Case{1, {56, 93, 131, 255}}, Case{2, {164, 0, 1, 255}}}) {
        world.user().setKind(c.kind);
        Model::sharedInstance()->dispatchEvent(Evt(102), {});
        step();
        // The disc is 16 × 16 at the fixture's scale, so 8, 8 is its centre. The sample is taken 2
        // pixels off it, away from the point where the sectors meet.
        engine::Point const centre = onScreen(*disc, 8, 8);
        EXPECT_TRUE(gltest::rgbIs(frame(), int(centre.x) + 2, int(centre.y) + 2, c.disc))
            << c.kind;
    }
    scene->removeChild(own);
}

TEST_F(TopPanelTest, AnOpponentAtAQuarterOfItsHpLightsOnlyTheUpperLeftOfItsDisc) {
    auto opp = GUIOppPanel::oppPanel();
    scene->addChild(opp);
    // 100 of 400 is 25 percent, a quarter of the circle, which makes it possible to check one
    // quadrant against the other three.
    opp->setMaxHP(400);
    opp->setHP(100);
    EXPECT_EQ(opp->getArcBar()->getProgress(), 25);
    step();
    auto const f = frame();
    engine::Point const c = onScreen(*opp->getArcBar(), 8, 8);
    // The samples lie 3 pixels away on both axes, about 4.2 from the centre, so they stay within
    // the disc's radius of 8 and clear of the sector's edges.
    int const x = int(c.x), y = int(c.y);
    gltest::Rgba const red{178, 0, 0, 255};
    EXPECT_TRUE(gltest::rgbIs(f, x - 3, y + 3, red)) << "upper left";
    EXPECT_TRUE(gltest::rgbIs(f, x + 3, y + 3, kBack)) << "upper right";
    EXPECT_TRUE(gltest::rgbIs(f, x - 3, y - 3, kBack)) << "lower left";
    EXPECT_TRUE(gltest::rgbIs(f, x + 3, y - 3, kBack)) << "lower right";

    // Nothing is drawn at 0 or below; above 100 the sweep just goes on.
    opp->getArcBar()->setProgress(0);
    EXPECT_TRUE(gltest::rgbIs(frame(), x - 3, y + 3, kBack));
    opp->getArcBar()->setProgress(150);
    // The lower right quadrant was background at 25, so red there shows that the sweep has gone
    // further round.
    EXPECT_TRUE(gltest::rgbIs(frame(), x + 3, y - 3, red));
    scene->removeChild(opp);
}

TEST_F(TopPanelTest, HpSharesStayRightPastTheIntRangeOfTheProduct) {
    struct Case {
        int hp, max, percent;
    };
    // 30000000 × 100 is 3000000000 and no longer fits an int, yet the share has to be 75. 1234567
    // of 2000000 is 61.7 and is cut to 61. A maximum of 0 gives 0 percent and an empty text
    // instead of a division by zero.
    for (Case c : {Case{1234567, 2000000, 61}, Case{30000000, 40000000, 75}, Case{5, 0, 0}}) {
        auto opp = GUIOppPanel::oppPanel();
        opp->setMaxHP(c.max);
        opp->setHP(c.hp);
        EXPECT_EQ(opp->getArcBar()->getProgress(), float(c.percent)) << c.hp;
        std::string const text = c.max < 1 ? "" :
            Morvik::abbreviateNumber(c.hp, 1, true, false) + "/" +
                Morvik::abbreviateNumber(c.max, 1, true, false);
        EXPECT_EQ(opp->getLifeLabel()->getString(), text);

        // The own panel shows the same share but writes its numbers in full, 1234567/2000000,
        // where the opponent's disc has only the short form.
        auto own = GUIPersPanel::persPanel();
        own->setMaxHP(c.max);
        own->setHP(c.hp);
        EXPECT_EQ(own->getHpBar()->getProgress(), c.percent) << c.hp;
        EXPECT_EQ(own->getHpBar()->getTextLabel()->getString(),
                  c.max < 1 ? "" : std::to_string(c.hp) + "/" + std::to_string(c.max));
    }
    auto opp = GUIOppPanel::oppPanel();
    // The loop builds its expected text with the same function the panel may use, so the form
    // itself is checked once against a literal.
    EXPECT_EQ(Morvik::abbreviateNumber(1234567, 1, true, false) + "/" +
                  Morvik::abbreviateNumber(2000000, 1, true, false),
              "1.2M/2.0M");
    // No mana: the text is hidden and reads 0/0.
    opp->setMaxMP(0);
    EXPECT_TRUE(opp->getManaLabel()->getIsHidden());
    EXPECT_EQ(opp->getManaLabel()->getString(), "0/0");
    opp->setMaxMP(30);
    // A negative value is shown as 0, and a maximum above 0 brings the hidden label back.
    opp->setMP(-4);
    EXPECT_FALSE(opp->getManaLabel()->getIsHidden());
    EXPECT_EQ(opp->getManaLabel()->getString(), "0/30");
}

TEST_F(TopPanelTest, ALookPackGivesThePortraitAPartInTheHairColour) {
    World& world = World::sharedInstance();
    // The group is marked as painted, and it is this mark that goes with a part taking the hair
    // colour.
    world.setLookGroups(AmfLongMap<LookGroup>(
        object({{"3", object({{"id", 3}, {"painted", true}})}})));
    std::string const file = "static/data/looks/look7.tar";
    // Three looks for three outcomes: 7 has a plain path in the looks folder, 8 a path that climbs
    // out with "..", and 9 is marked as a skin.
    world.setLooks(AmfLongMap<Look>(object(
        {{"7", object({{"id", 7}, {"lookGroupId", 3}, {"swfMobile", file}})},
         {"8", object({{"id", 8}, {"lookGroupId", 3}, {"swfMobile", std::string("../up.tar")}})},
         {"9", object({{"id", 9}, {"lookGroupId", 3}, {"skin", true},
                       {"swfMobile", std::string("static/data/looks/skin.tar")}})}})));
    // 0xC8283C is red 200, green 40 and blue 60, the colour expected on the screen below.
    UserLooks looks(object({{"hairColor", 0xC8283C},
                            {"looks", object({{"0", 7}, {"1", 8}, {"2", 9}})}}));
    // The set is filled by parsing, so this has to come before the circle is given the looks. All
    // three are in it; the choice of what to load is made later, by the circle.
    looks.parseLooks();
    ASSERT_EQ(looks.getLookVOSet().size(), 3u);

    for (bool success : {true, false}) {
        SCOPED_TRACE(success);
        auto circle = GUIAvatarCircle::avatarCircle(
            GUISprite::spriteWithName("static/data/gui/bagbutton/bottom_btn_bag_back.png"),
            GUIAvatarCircle::Plain);
        scene->addChild(circle);
        circle->setPosition(32, 32, AnchorCenterX | AnchorCenterY);
        circle->setUserAvatar(looks, 25, 0, 0, 0);
        // Only the first look is asked for: a path out of the package and a
        // skin look never are.
        EXPECT_EQ(circle->getPendingFiles(), std::set<std::string>{file});
        EXPECT_FALSE(circle->isDone());
        // Another read's answer is not for it.
        Model::sharedInstance()->dispatchEvent(
            EvtResourceData, {{"url", std::string("other.tar")}, {"success", true}});
        EXPECT_FALSE(circle->isDone());
        // The answer is matched by its url. The failing round carries the same data as the
        // successful one, so it is the success flag that decides whether a part is made.
        Model::sharedInstance()->dispatchEvent(
            EvtResourceData,
            {{"url", file}, {"success", success}, {"data", lookPack("look7_head_02.png")}});
        EXPECT_TRUE(circle->isDone());
        EXPECT_TRUE(circle->getPendingFiles().empty());
        // A failed read still finishes the portrait. It has no parts then, but it is shown and is
        // not left waiting.
        EXPECT_EQ(circle->getLookParts().size(), success ? 1u : 0u);
        EXPECT_FALSE(circle->getCompositionFrame()->getIsHidden());
        step();
        engine::Point const p = onScreen(*circle, 8, 12);
        gltest::Rgba const hair{200, 40, 60, 255};
        // After a success the white part covers the point in the hair colour; after a failure the
        // background picture shows there.
        EXPECT_TRUE(gltest::rgbIs(frame(), int(p.x), int(p.y), success ? hair : kBack));
        if (success) {
            auto texture = circle->getContentTexture();
            ASSERT_TRUE(texture);
            EXPECT_EQ(circle->getContentTexture(), texture) << "kept until the parts change";
        }
        scene->removeChild(circle);
    }
}

TEST_F(TopPanelTest, AFightHidesTheWingAndMoneyAndTheOpponentPanelFollowsTheEnemy) {
    World& world = World::sharedInstance();
    // Template 5 needs a picture for the effects that are put into the two rows near the end of
    // the test.
    world.setItemTpls(AmfLongMap<ItemTpl>(
        object({{"5", object({{"id", 5}, {"picture", std::string("skinC.png")}})}})));
    makeGui(64, 64);
    gui->setState(MainGUI::StateNormal);
    auto const& top = slots().topPanel;
    EXPECT_FALSE(top->getWing()->getIsHidden());
    EXPECT_FALSE(top->getRightBlock()->getIsHidden());
    gui->setState(MainGUI::StateFight);
    EXPECT_TRUE(top->getFightMode());
    EXPECT_TRUE(top->getWing()->getIsHidden());
    EXPECT_TRUE(top->getRightBlock()->getIsHidden());
    // With the money block hidden, the indicators get the panel's width less a third of the right
    // panel's width.
    EXPECT_EQ(top->getIndicators()->getLastWidth(),
              top->getWidth() - top->getRightPanelWidth() / 3);

    auto const& model = FightModel::shared();
    model->setStarted(true);
    model->setSelfUserId(1);
    auto self = std::make_shared<FightUserVO>();
    self->setId(1);
    self->setMaxHp(50);
    self->setHp(20);
    auto enemy = std::make_shared<FightUserVO>();
    enemy->setId(2);
    enemy->setNick("ORC");
    enemy->setMaxHp(80);
    enemy->setHp(20);
    // The opponent is reached through the own fighter, so this link and setSelfInfo() below have
    // to be in place before event 73 is sent.
    self->setOppUser(enemy);
    model->getUsers().addUser(self);
    model->getUsers().addUser(enemy);
    model->setSelfInfo(self);

    auto const& opp = slots().oppPanel;
    // The fight state of the screen alone does not open the opponent's panel; that happens on
    // event 73, when the model knows the enemy.
    EXPECT_FALSE(opp->isOpen());
    model->dispatchEvent(Evt(73), {});
    EXPECT_TRUE(opp->isOpen());
    EXPECT_EQ(gui->getModuleByName("opp_panel", true, false), opp.get());
    EXPECT_EQ(opp->getFollowedId(), 2);
    // 20 of 80 HP is 25 percent.
    EXPECT_EQ(opp->getArcBar()->getProgress(), 25);
    EXPECT_EQ(opp->getNameLabel()->getString(), "ORC");
    EXPECT_EQ(opp->getAvatar()->getAltData().count("persId"), 1u);
    EXPECT_EQ(slots().persPanel->getHP(), 20);
    EXPECT_TRUE(enemy->getAvatarEffIcons()) << "its effects go to the opponent's row";
    // The own fighter's death reads as HP 0.
    self->setDead(1);
    // The test dispatches no event after setDead(), so the panel has to follow the change without
    // one from here.
    EXPECT_EQ(slots().persPanel->getHP(), 0);
    EXPECT_EQ(slots().persPanel->getHpBar()->getTextLabel()->getString(), "0/50");
    // The fighter tells its changes through event 39.
    enemy->setHp(40);
    enemy->dispatchEvent(Evt(39), {});
    // 40 of 80 is 50 percent. The event goes out on the fighter itself and not on the model, so
    // the panel must be listening to the enemy it follows.
    EXPECT_EQ(opp->getArcBar()->getProgress(), 50);

    GUIBuffData effect;
    effect.setId(1);
    effect.setItemTplId(5);
    for (bool own : {true, false}) top->getEffIcons(own)->setBuff(effect);
    // The row must hold something first, or the count of 0 after the fight would prove nothing.
    ASSERT_EQ(top->getEffIcons(false)->getBuffsCount(), 1);
    // The flag is set before event 75, so that listeners already find the fight finished when they
    // are told.
    model->setFinished(true);
    model->dispatchEvent(Evt(75), {});
    EXPECT_FALSE(opp->isOpen());
    EXPECT_EQ(opp->getFollowedId(), 0);
    EXPECT_EQ(top->getEffIcons(true)->getBuffsCount(), 0);
    EXPECT_EQ(top->getEffIcons(false)->getBuffsCount(), 0);
    // The enemy object outlives the panel's interest in it, so its link to the effect row has to
    // be cut when the panel stops following.
    EXPECT_FALSE(enemy->getAvatarEffIcons()) << "no longer followed";
}

TEST_F(TopPanelTest, TheBagGoalPointsAtThePortraitUnlessTheCharacterWindowIsOpen) {
    makeGui(64, 64);
    gui->setState(MainGUI::StateNormal);
    auto const& own = slots().persPanel;
    // This goal belongs to another part of the screen: the panel stores it so that it can be asked
    // for, but makes no pointer.
    TargetObjectVO other;
    other.setSubType("enterToBattle");
    own->setGoalHilight(other);
    EXPECT_FALSE(own->getPointer()) << "kept, but no pointer";
    EXPECT_EQ(own->getGoalHilight().getSubType(), "enterToBattle");

    TargetObjectVO bag;
    bag.setSubType("findInBag");
    own->setGoalHilight(bag);
    // Held in a local so that the checks below see one and the same pointer being hidden and shown
    // again.
    auto pointer = own->getPointer();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->getIcon()->getImageName(), "static/data/gui/follow/mouseActionIcon.png");
    EXPECT_EQ(pointer->getEvent(), -5);
    // The pointer reports to the main screen and not to the panel that owns it.
    EXPECT_EQ(pointer->getDelegate(), gui.get());
    // XY(144) is 72 at the fixture's scale. With the anchor checked below, the pointer's left edge
    // sits there and its middle at half the panel's height.
    EXPECT_EQ(pointer->getX(), int(XY(144)));
    EXPECT_EQ(pointer->getY(), own->getHeight() / 2);
    EXPECT_EQ(pointer->getAnchor(), AnchorLeft | AnchorCenterY);
    EXPECT_TRUE(pointer->isAnimating());
    EXPECT_TRUE(pointer->getIsVisible());

    slots().persWindow->open();
    // The pointer looks at the window's state again on event 344, so the event follows both the
    // opening and the closing.
    Model::sharedInstance()->dispatchEvent(Evt(344), {});
    EXPECT_FALSE(pointer->getIsVisible());
    slots().persWindow->close();
    Model::sharedInstance()->dispatchEvent(Evt(344), {});
    EXPECT_TRUE(pointer->getIsVisible());

    // A status leading out of the pictures' folder gives no icon.
    own->removeGoalHilight();
    // Removing the goal drops the pointer altogether, while an open window only hides it.
    EXPECT_FALSE(own->getPointer());
    bag.setStatus("../../secret");
    own->setGoalHilight(bag);
    // The pointer itself is still made; only its picture stays empty.
    EXPECT_EQ(own->getPointer()->getIcon()->getImageName(), "");
}

TEST_F(TopPanelTest, TheMountBarStartsFullAndItsMarkerPulsesInGrey) {
    auto mount = GUIMountPanel::mountPanel(false);
    EXPECT_EQ(mount->getModuleName(), "mount_panel");
    EXPECT_EQ(mount->getHp(), 100);
    EXPECT_EQ(mount->getMaxHp(), 100);
    EXPECT_EQ(mount->getHpBar()->getProgress(), 100);
    // A maximum of 0 is not written to the bar, so the text keeps the last valid pair.
    mount->setMaxHp(0);
    EXPECT_EQ(mount->getHpBar()->getTextLabel()->getString(), "100/100") << "untouched at 0";
    mount->setMaxHp(40);
    // HP is limited to the maximum, so 70 becomes 40. The maximum has to be set first for that
    // limit to apply.
    mount->setHp(70);
    EXPECT_EQ(mount->getHp(), 40);
    EXPECT_EQ(mount->getHpBar()->getTextLabel()->getString(), "40/40");

    auto dragon = GUIMountPanel::mountPanel(true);
    EXPECT_EQ(dragon->getModuleName(), "dragon_panel");
    auto const& marker = dragon->getTrainingMarker();
    ASSERT_TRUE(marker);
    // Both start at the opposite end of the range, so the first sample replaces them.
    int low = 255, high = 0;
    // 64 steps of 1/30 second are a little over two seconds, long enough for the marker to reach
    // both its darkest and its brightest grey.
    for (int i = 0; i < 64; ++i) {
        dragon->clientUpdate(1.0f / 30);
        low = std::min<int>(low, marker->getColor().r);
        high = std::max<int>(high, marker->getColor().r);
    }
    // The bounds leave a few units of room, because the steps need not land exactly on the
    // extremes of the pulse.
    EXPECT_GE(low, 127);
    EXPECT_LE(low, 130);
    EXPECT_GE(high, 252);
    EXPECT_LE(high, 255);
}

TEST_F(TopPanelTest, TheTopPanelPointsAtTheBattleButtonOnlyForAQueueThePlayerIsNotIn) {
    makeGui(64, 64);
    gui->setState(MainGUI::StateNormal);
    auto const& top = slots().topPanel;
    struct Case {
        char const* subType;
        int id;
        std::vector<int> ids;
        bool fight, shown;
    };
    // For enterToBattle a queue is named by id or by the list ids, and either is enough: 0 with an
    // empty list shows nothing, 5 alone or 4 and 6 do. A fight suppresses the pointer even with an
    // id. findInVipBuffs needs no queue, and findInBag is left to the own panel.
    for (Case const& c : {Case{"enterToBattle", 0, {}, false, false},
                          Case{"enterToBattle", 5, {}, false, true},
                          Case{"enterToBattle", 0, {4, 6}, false, true},
                          Case{"enterToBattle", 5, {}, true, false},
                          Case{"findInVipBuffs", 0, {}, false, true},
                          Case{"findInBag", 0, {}, false, false}}) {
        SCOPED_TRACE(std::string(c.subType) + " " + std::to_string(c.id));
        // Set before the goal, because whether the pointer shows is decided with the fight mode in
        // force.
        top->setFightMode(c.fight);
        TargetObjectVO goal;
        goal.setSubType(c.subType);
        goal.setId(c.id);
        goal.setIds(c.ids);
        top->setGoalHilight(goal);
        EXPECT_EQ(top->getGoalHilight().getSubType(), c.subType);
        // Unlike the own panel's pointer, this one exists throughout and is only hidden, so it can
        // be read without a check for null.
        EXPECT_EQ(!top->getPointer()->getIsHidden(), c.shown);
        EXPECT_EQ(top->getPointer()->isAnimating(), c.shown);
        EXPECT_EQ(top->getPointer()->getIcon()->getImageName(),
                  c.shown ? "static/data/gui/follow/mouseActionIcon.png" : "");
        top->removeGoalHilight();
        EXPECT_TRUE(top->getPointer()->getIsHidden());
    }
    // The last case leaves this false already; the call keeps it so if the cases are reordered.
    top->setFightMode(false);
}

// The view scale at which XY(1) is `xy1`, for the life of the object; the
// fixture's (XY(2) = 1) afterwards.
class ViewScale {
public:
    // XY(1) is 1 at a view of 2272 × 1408 and grows in proportion, so 1.25 asks for 2840 × 1760.
    // The destructor's 1136 × 704 is half the base size and gives XY(1) = 0.5.
    explicit ViewScale(float xy1) { set(2272 * xy1, 1408 * xy1); }
    ~ViewScale() { set(1136, 704); }

private:
    static void set(float width, float height) {
        auto& view = engine::GLView::shared();
        view.setDesignSize({width, height});
        // The scale is computed from the design size at this moment. The size goes back to the
        // test frame's right after, so that drawing still fits the frame while the new scale stays
        // in force.
        MorvikPlatforms::initViewScale();
        view.setDesignSize({gltest::kFrame, gltest::kFrame});
    }
};

TEST_F(TopPanelTest, TheQuarterSectorKeepsToItsQuadrantAtEveryViewScale) {
    for (float xy1 : {1.0f, 1.25f}) {
        SCOPED_TRACE(xy1);
        // Lives for one round of the loop and must exist before the bar is made, since the bar
        // takes its size from the scale.
        ViewScale scale(xy1);
        ASSERT_FLOAT_EQ(XY(1), xy1);
        auto bar = GUIArcBar::arcBar();
        // 32 at a scale of 1 and 40 at 1.25.
        EXPECT_EQ(bar->getWidth(), int(16 * xy1 * 2)) << "the disc picture at its scale";
        scene->addChild(bar);
        bar->setPosition(32, 32, AnchorCenterX | AnchorCenterY);
        bar->setProgress(25);
        bar->setFillColor({20, 200, 90});
        auto const f = frame();
        engine::Point const c = onScreen(*bar, float(bar->getWidth() / 2),
                                         float(bar->getHeight() / 2));
        // The distance grows with the disc: 32 / 5 gives 6 and 40 / 5 gives 8, which keeps the
        // samples inside the circle and away from the sector's edges at both scales.
        int const x = int(c.x), y = int(c.y), d = bar->getWidth() / 5;
        EXPECT_TRUE(gltest::rgbIs(f, x - d, y + d, {20, 200, 90, 255}));
        EXPECT_TRUE(gltest::rgbIs(f, x + d, y + d, kBack));
        EXPECT_TRUE(gltest::rgbIs(f, x - d, y - d, kBack));
        EXPECT_TRUE(gltest::rgbIs(f, x + d, y - d, kBack));
        scene->removeChild(bar);
    }
    // The last ViewScale is gone by now, so this checks that its destructor has put the fixture's
    // scale back.
    EXPECT_FLOAT_EQ(XY(2), 1);
}

// The module names of the open (318) and close (317) requests, in order.
class ModuleRequests : public EventListener {
public:
    ModuleRequests() {
        for (Evt evt : {EvtOpenModule, EvtCloseModule})
            Model::sharedInstance()->addEventListener(evt, this);
    }
    // The model keeps the pointer passed in the constructor, so the subscription must end with the
    // object.
    ~ModuleRequests() override { unsubscribeAllDispatchers(); }
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        // The kind of request is put in front of the name, so that one list can show both kinds
        // and their order.
        names.push_back((evt == EvtOpenModule ? "open " : "close ") +
                        getEventData<std::string>(data, "module", ""));
    }
    std::vector<std::string> names;
};

TEST_F(TopPanelTest, OnASeaJourneyTheBattleButtonLooksForShipsAndStaysWhite) {
    makeGui(64, 64);
    gui->setState(MainGUI::StateNormal);
    auto const& top = slots().topPanel;
    top->setSeaJourneyMode(true);
    // The mode set on the panel has to be handed on to the button.
    EXPECT_TRUE(top->getBattleButton()->getSeaJourneyMode());
    engine::Color3B const white{255, 255, 255};
    EXPECT_EQ(top->getBattleButton()->getColor().r, white.r);
    EXPECT_EQ(top->getBattleButton()->getColor().g, white.g);

    drain();
    ModuleRequests requests;
    // A push during a sea journey asks for the window of detected ships, so the dock is given one.
    // The map's key matches the first value of the record.
    World::sharedInstance().user().getDock().setShipsInSight({{3, ShipDetectedVO(3, 1, 0)}});
    top->onWidgetAction(top->getBattleButton().get(), 0, EvtWidgetPush, {});
    drain();
    // Comparing the whole list also shows that the push asked for just one module and closed none.
    EXPECT_EQ(requests.names, std::vector<std::string>{"open detectShipsWindow"});

    requests.names.clear();
    // The fights button belongs to the ship buttons, which are made visible before it is pushed.
    top->setShipButtonsVisible(true);
    top->onWidgetAction(top->getFightsButton().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_EQ(requests.names, std::vector<std::string>{"open areaFightsDialog"});
    World::sharedInstance().user().getDock().setShipsInSight({});
    top->setSeaJourneyMode(false);
}

TEST_F(TopPanelTest, ABotPictureShowsOnceLoadedAndTheSamePictureOnlyRefreshesTheLevel) {
    // Mask and picture are registered before the circle is made, so the bot's picture is found at
    // once and the portrait is done without waiting for an answer.
    picture("static/data/gui/toppanel/avatar_mask.png", {16, 16, 16, 16});
    picture("static/data/bots/orc.png", {0, 0, 16, 16});
    auto circle = GUIAvatarCircle::avatarCircle(
        GUISprite::spriteWithName("static/data/gui/bagbutton/bottom_btn_bag_back.png"),
        GUIAvatarCircle::Right);
    circle->setBotAvatar("static/data/bots/orc.png", 12, 0, 0, false);
    EXPECT_TRUE(circle->isDone());
    EXPECT_FALSE(circle->getPicture()->getIsHidden());
    EXPECT_FLOAT_EQ(circle->getPicture()->getImageScaleX(), 0.5f);
    EXPECT_EQ(circle->getLevelLabel()->getString(), "12");
    EXPECT_FALSE(circle->getLevelLabel()->getIsHidden());

    // The name is unchanged, so only the level is taken over and the portrait does not go back to
    // loading.
    circle->setBotAvatar("static/data/bots/orc.png", 0, 0, 0, false);
    EXPECT_TRUE(circle->isDone()) << "nothing reloaded";
    EXPECT_TRUE(circle->getLevelLabel()->getIsHidden()) << "level 0 hides the level";

    // A picture that is not there yet keeps the portrait loading and hidden.
    circle->setBotAvatar("static/data/bots/missing.png", 3, 0, 0, false);
    EXPECT_FALSE(circle->isDone());
    EXPECT_TRUE(circle->getPicture()->getIsHidden());
}
