// The top panel's effect strips: the arrows that follow the list's edges and
// scroll it, the punishment icon and its window, and the fight layout.
#include "gui/main/MainScreenTestSupport.h"

#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/main/hud/GUITopBuffsPanel.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/UserInfoRecords.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"

#include <string>
#include <vector>

namespace {

using testing_support::object;

// The tests share World, Model and the sprite frame cache, so the fixture prepares them before a
// strip is made and clears World's part again afterwards. A test changes the user's data or passes
// a widget action straight to the strip, dispatches a model event where the strip has to look
// again, and then reads the widgets back.
class TopBuffsTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it uses the atlas.
        if (IsSkipped()) return;
        // The two arrow pictures told apart by their widths.
        auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
        auto& frames = engine::SpriteFrameCache::shared();
        // 16 units wide for buf_arrow0 here and 8 for buf_arrow1 below, so getSpriteWidth() tells
        // which picture an arrow shows.
        frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {0, 0, 16, 16}),
                              "static/data/gui/toppanel/buf_arrow0.png");
        frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {16, 0, 8, 16}),
                              "static/data/gui/toppanel/buf_arrow1.png");
        // Type 3 becomes the prison. punish(3) and punish(1) therefore stand for a prison sentence
        // and for a punishment of another type.
        World::sharedInstance().setEnums(
            AmfMap<AmfMap<int>>(object({{"punishmentType", object({{"prison", 3}})}})));
    }
    void TearDown() override {
        // World outlives the test, so punishments and enums left in it would reach the next one.
        World::sharedInstance().user().setPunishments({});
        World::sharedInstance().setEnums({});
        templates_test::resetWorldTables();
        maintest::MainScreenTest::TearDown();
    }
    // Replaces the user's whole punishment map with a single record. The tests dispatch an event
    // afterwards to make the strip look at it.
    static void punish(int type) {
        World::sharedInstance().user().setPunishments(
            AmfLongMap<PunishmentTpl>(object({{"8", object({{"id", 8}, {"type", type}})}})));
    }
};

class OpenRequests : public EventListener {
public:
    OpenRequests() { Model::sharedInstance()->addEventListener(EvtOpenModule, this); }
    // The model was given a pointer to this object, which lives only as long as a test's scope, so
    // it has to unsubscribe before it goes.
    ~OpenRequests() override { unsubscribeAllDispatchers(); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        names.push_back(getEventData<std::string>(data, "module", ""));
    }
    std::vector<std::string> names;
};

TEST_F(TopBuffsTest, TheArrowsFollowTheListEdgesAndScrollItBySixtyFourUnits) {
    auto strip = GUITopBuffs::topBuffs(true);
    struct Case {
        float value;
        bool left, right;
    };
    // The third number of the action works as two bits, 1 for the left arrow and 2 for the right.
    // With 2 the left arrow is 16 wide and the right one 8; 3 sets both and 0 neither.
    for (Case c :
         {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{0, false, false}}) {
        strip->onWidgetAction(strip->getList().get(), 0, EvtListShadows, {0, 0, c.value});
        EXPECT_EQ(strip->getLeftArrow()->getSpriteWidth(), c.left ? 8 : 16) << c.value;
        EXPECT_EQ(strip->getRightArrow()->getSpriteWidth(), c.right ? 8 : 16) << c.value;
    }

    auto const& list = strip->getList();
    // An item of 600 in a strip of 200 leaves the list room to scroll. The list is refreshed
    // before the position is set, so that the new sizes count.
    list->addListItem(GUIFrame::frame(600, 10));
    strip->resizeWidth(200);
    list->refreshList();
    list->setScrollPosition(100);
    // Read back instead of taken as 100, so the checks below depend only on the size of a step.
    int const start = list->getScrollPosition();
    strip->onWidgetAction(strip->getRightArrow().get(), 0, EvtWidgetPush, {});
    // XY(64) is 32 at the fixture's scale. One push to the right gives start + 32, and two to the
    // left then end at start - 32.
    EXPECT_EQ(list->getScrollPosition(), start + int(XY(64)));
    strip->onWidgetAction(strip->getLeftArrow().get(), 0, EvtWidgetPush, {});
    strip->onWidgetAction(strip->getLeftArrow().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(list->getScrollPosition(), start - int(XY(64)));
}

TEST_F(TopBuffsTest, APunishmentShowsItsIconWhosePushOpensThePrisonWhilePunished) {
    makeGui(64, 64);
    auto strip = GUITopBuffs::topBuffs(true);
    Model::sharedInstance()->dispatchEvent(Evt(245), {});
    EXPECT_FALSE(strip->getPunishmentIcon()) << "no punishment, no icon";

    punish(3);
    Model::sharedInstance()->dispatchEvent(Evt(245), {});
    // Held for the rest of the test, to show that the same object stays and to act as the sender
    // of the pushes.
    auto const icon = strip->getPunishmentIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getImageName(), "static/data/gui/icons/notification/i_alert1.png");
    EXPECT_EQ(icon->getSpriteScaleX(), 1) << "no picture, no scale";
    // Another punishment keeps the first icon.
    punish(1);
    // The type has changed from 3 to 1, yet an icon that already exists is neither replaced nor
    // given a new picture.
    Model::sharedInstance()->dispatchEvent(Evt(98), {});
    EXPECT_EQ(strip->getPunishmentIcon(), icon);

    // Drained before the listener is attached, so that earlier pending requests are not recorded.
    drain();
    OpenRequests requests;
    strip->onWidgetAction(icon.get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_EQ(requests.names, std::vector<std::string>{"prisonWindow"});

    // Over before the next event: the push opens nothing, the event drops the icon.
    requests.names.clear();
    // No event follows this change, so the icon is still there when it is pushed. The push has to
    // check the user's present punishments and not rely on the icon.
    World::sharedInstance().user().setPunishments({});
    strip->onWidgetAction(icon.get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_TRUE(requests.names.empty());
    Model::sharedInstance()->dispatchEvent(Evt(245), {});
    EXPECT_FALSE(strip->getPunishmentIcon());

    // With the old icon gone, type 1 now gets a new icon with its own picture.
    punish(1);
    Model::sharedInstance()->dispatchEvent(Evt(245), {});
    ASSERT_TRUE(strip->getPunishmentIcon());
    EXPECT_EQ(strip->getPunishmentIcon()->getImageName(), "static/data/gui/icons/no_money.png");
}

TEST_F(TopBuffsTest, AFightShowsTheOpponentStripAndHalvesTheBand) {
    auto panel = GUITopBuffsPanel::topBuffsPanel(1000);
    auto const& own = panel->getStrip(true);
    auto const& opp = panel->getStrip(false);
    EXPECT_EQ(own->getModuleName(), "my_buffs_panel");
    EXPECT_EQ(opp->getModuleName(), "opp_buffs_panel");
    EXPECT_FALSE(opp->getQuickBuyButton());

    panel->setFightMode(false);
    EXPECT_TRUE(opp->getIsHidden());
    EXPECT_TRUE(own->getBuffRow()->getIsVisible());
    EXPECT_FALSE(own->getEffIcons()->getIsVisible());
    // At the fixture's scale this is 1000 - 225 - 318 = 457.
    EXPECT_EQ(own->getWidth(), 1000 - int(XY(450)) - int(XY(636)));

    panel->setFightMode(true);
    EXPECT_FALSE(opp->getIsHidden());
    EXPECT_FALSE(own->getBuffRow()->getIsVisible());
    EXPECT_TRUE(own->getEffIcons()->getIsVisible());
    EXPECT_TRUE(opp->getEffIcons()->getIsVisible());
    // Both strips share what is left after smaller margins: (1000 - 225 - 195) / 2 = 290.
    int const half = (1000 - int(XY(450)) - int(XY(390))) / 2;
    EXPECT_EQ(own->getWidth(), half);
    EXPECT_EQ(opp->getWidth(), half);
    EXPECT_EQ(panel->getEffIcons(true), own->getEffIcons());
    EXPECT_EQ(panel->getEffIcons(false), opp->getEffIcons());
    EXPECT_NE(panel->getEffIcons(true), panel->getEffIcons(false));
}

} // namespace

namespace {

TEST_F(TopBuffsTest, ThePlayersBuffsAreRebuiltOnEachChangeSkippingThoseWithoutAPicture) {
    World& world = World::sharedInstance();
    // Template 5 has a picture and template 6 has none, which is what decides whether a buff is
    // shown.
    world.setItemTpls(AmfLongMap<ItemTpl>(object({
        {"5", object({{"id", 5}, {"picture", std::string("skinC.png")}})},
        {"6", object({{"id", 6}})},
    })));
    auto strip = GUITopBuffs::topBuffs(true);
    // Takes the path of a server message: the user object handles the record, and drain() lets the
    // strip follow before the checks.
    auto send = [&](core::Amf const& buffs) {
        world.user().onServerMessageEventUserInfo(
            std::make_shared<UserInfo>(object({{"evt", "userInfo"}, {"buffs", buffs}})));
        drain();
    };
    send(object({{"1", object({{"id", 7}, {"itemTplId", 6}})}}));
    EXPECT_EQ(strip->getBuffRow()->getBuffsCount(), 0);
    send(object({{"1", object({{"id", 30}, {"itemTplId", 5}})},
                 {"2", object({{"id", 4}, {"itemTplId", 5}})},
                 {"3", object({{"id", 9}, {"itemTplId", 6}})}}));
    // The row is keyed by the buff's own id and not by the message's key, so 30 and 4 come out as
    // 4 and 30. Buff 9 is left out because it uses template 6.
    std::vector<int> ids;
    for (auto const& [id, buff] : strip->getBuffRow()->getBuffs()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{4, 30}));
    // A message carries the complete set of buffs, so an empty one clears the row.
    send(object({}));
    EXPECT_EQ(strip->getBuffRow()->getBuffsCount(), 0) << "a dropped buff goes";
    world.user().reset("test");
}

// In a fight the effect row takes the buff row's place at the start of the
// list: the row that gives way keeps no room.
TEST_F(TopBuffsTest, TheFightEffectsTakeThePlaceOfTheBuffs) {
    auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
    // Registered so that the buffs in the row have a frame picture to be built with.
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(atlas, {0, 0, 16, 16}),
        "static/data/gui/toppanel/buff_frame.png");
    World& world = World::sharedInstance();
    world.setItemTpls(AmfLongMap<ItemTpl>(
        object({{"5", object({{"id", 5}, {"picture", std::string("skinC.png")}})}})));
    auto strip = GUITopBuffs::topBuffs(true);
    strip->resizeWidth(1000);
    world.user().onServerMessageEventUserInfo(std::make_shared<UserInfo>(
        object({{"evt", "userInfo"},
                {"buffs", object({{"1", object({{"id", 30}, {"itemTplId", 5}})},
                                  {"2", object({{"id", 4}, {"itemTplId", 5}})}})}})));
    drain();
    strip->getBuffRow()->refresh();
    strip->setFightMode(false);
    // The row must take up room here. With a width of 0 the effect row would start at the same
    // place even if the hidden row kept its space.
    ASSERT_GT(strip->getBuffRow()->getWidth(), 0);
    int const start = strip->getBuffRow()->getLeft();
    strip->setFightMode(true);
    EXPECT_EQ(strip->getEffIcons()->getLeft(), start);
    strip->setFightMode(false);
    EXPECT_EQ(strip->getBuffRow()->getLeft(), start);
    // The frame cache is shared, so the picture added for this test is taken out again.
    engine::SpriteFrameCache::shared().removeSpriteFrameByName(
        "static/data/gui/toppanel/buff_frame.png");
    world.user().reset("test");
}

} // namespace
