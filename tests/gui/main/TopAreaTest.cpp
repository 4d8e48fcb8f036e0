// The middle band's titles (the location, the fight's graph point or area)
// and the money block's two displays.
#include "gui/main/MainScreenTestSupport.h"

#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/main/hud/GUITopArea.h"
#include "gui/main/hud/GUITopPanel.h"
#include "messages/records/SkillRecords.h"
#include "support/AmfValues.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/FightPresentationTemplates.h"
#include "templates/PresentationTemplates.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"

#include <string>
#include <vector>

namespace {

using testing_support::object;

// Fills the world with two areas, two graph points and the setting that makes point 1 the default.
// The fight model, the world's tables and the user outlive a test, so TearDown resets all three
// before the base class takes the GUI down.
class TopAreaTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setAreas(AmfLongMap<Area>(object({
            {"3", object({{"id", 3}, {"title", "Северный лес"}})},
            {"4", object({{"id", 4}, {"title", "ARENA"}})},
        })));
        // The default point has a title of its own, so showing it by mistake would give a visible
        // wrong text.
        world.setFightGraphPoints(AmfLongMap<FightGraphPoint>(object({
            {"1", object({{"id", 1}, {"title", "DEFAULT POINT"}})},
            {"2", object({{"id", 2}, {"title", "BRIDGE"}})},
        })));
        world.setFightSettings(FightSettings(object({{"defaultFightGraphPoint", 1}})));
    }
    void TearDown() override {
        FightModel::resetSharedInstance();
        templates_test::resetWorldTables();
        World::sharedInstance().user().reset("test");
        maintest::MainScreenTest::TearDown();
    }
};

// The module names of the open requests (318), in order.
class OpenRequests : public EventListener {
public:
    // Listens for as long as the object lives. The model outlasts it, so the destructor must
    // unsubscribe, or the next event would go to a dead listener.
    OpenRequests() { Model::sharedInstance()->addEventListener(EvtOpenModule, this); }
    ~OpenRequests() override { unsubscribeAllDispatchers(); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        // A request without a module is recorded as an empty name, so it still shows up in the
        // comparison.
        names.push_back(getEventData<std::string>(data, "module", ""));
    }
    std::vector<std::string> names;
};

TEST_F(TopAreaTest, TheFightTitleFallsBackFromThePointToTheArenaToTheArea) {
    struct Case {
        bool owner;
        int point, arena, area;
        char const* title;
    };
    // For the second row the owner's point 1 equals the default and is passed over, and arena 4
    // has a record, giving ARENA. In the fifth row there is no owner to carry point 2, so BRIDGE
    // cannot appear and area 3 is used. All rows share one band, so the last row also proves that
    // the previous title is erased.
    Case const cases[] = {
        {true, 2, 4, 3, "BRIDGE"},
        {true, 1, 4, 3, "ARENA"},        // the default point names nothing
        {true, 1, 0, 3, "Северный лес"}, // no arena: the fight's own area
        {true, 9, 0, 3, "Северный лес"}, // a point without a record
        {false, 2, 0, 3, "Северный лес"},
        {true, 9, 0, 8, ""}, // nothing at all: the title is cleared
    };
    auto area = GUITopArea::topArea(400);
    for (Case const& c : cases) {
        auto const& model = FightModel::shared();
        std::shared_ptr<FightUserVO> owner;
        if (c.owner) {
            owner = std::make_shared<FightUserVO>();
            owner->setFightGraphPointId(c.point);
        }
        model->setOwnerInfo(owner);
        model->setArenaAreaId(c.arena);
        model->setAreaId(c.area);
        // Leaving and entering again makes each row a new start of the fight, so the title is
        // worked out from the values just set.
        area->setFightMode(false);
        area->setFightMode(true);
        EXPECT_EQ(area->getFightLabel()->getString(), c.title) << c.point << " " << c.arena;
        EXPECT_TRUE(area->getFightLabel()->getIsVisible());
        EXPECT_FALSE(area->getAreaLabel()->getIsVisible());
    }
}

// The title shown stands in the middle of the band, in and out of a fight:
// the one not shown takes no room in the row.
TEST_F(TopAreaTest, TheTitleShownStandsInTheMiddle) {
    useNormalFontAs("normal_bold.fnt");
    // The location and the fight both use area 4, so the two labels carry the same title and only
    // their visibility differs.
    World::sharedInstance().user().setArea(4);
    FightModel::shared()->setAreaId(4);
    auto area = GUITopArea::topArea(400);
    area->refresh();
    // The third round checks that the location title returns to the middle after a fight.
    for (bool fight : {false, true, false}) {
        area->setFightMode(fight);
        auto const& shown = fight ? area->getFightLabel() : area->getAreaLabel();
        ASSERT_GT(shown->getWidth(), 0);
        // The band is 400 wide, so its middle is 200; the tolerance of 1 allows for a title of odd
        // width.
        EXPECT_NEAR(shown->getLeft() + shown->getWidth() / 2, 200, 1) << fight;
    }
}

TEST_F(TopAreaTest, TheLocationTitleFollowsTheAreaAndItsPushOpensTheMapWhenAllowed) {
    makeGui(64, 64);
    gui->setState(MainGUI::StateNormal);
    // This is the band inside the GUI's own top panel. The test never refreshes it by hand, so its
    // text has to follow the user's area through the queue.
    auto const& area = slots().topPanel->getArea();
    UserVO& user = World::sharedInstance().user();
    user.setArea(3);
    drain();
    EXPECT_EQ(area->getAreaLabel()->getString(), "Северный лес");
    // Area 77 has no record. The location title then keeps its last text, unlike the fight title,
    // which is cleared.
    user.setArea(77);
    drain();
    EXPECT_EQ(area->getAreaLabel()->getString(), "Северный лес") << "no record keeps the text";

    // Empties the queue before the listener exists, so that requests holds only what the pushes
    // below cause.
    drain();
    OpenRequests requests;
    // The fight title is pushed first and must ask for nothing: the single map request comes from
    // the location title.
    area->onWidgetAction(area->getFightLabel().get(), 0, EvtWidgetPush, {});
    area->onWidgetAction(area->getAreaLabel().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_EQ(requests.names, std::vector<std::string>{"map"});

    requests.names.clear();
    // Until now the map had no button record and so no level gate. With one asking for level 10,
    // which this user has not reached, the same push sends no request.
    World::sharedInstance().setMenuButtons(
        AmfMap<MenuButton>(object({{"map", object({{"code", "map"}, {"level", 10}})}})));
    area->onWidgetAction(area->getAreaLabel().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_TRUE(requests.names.empty());
    World::sharedInstance().setMenuButtons({});
}

TEST_F(TopAreaTest, TheMoneyBlockShowsBothCurrenciesOnTheMoneyEvent) {
    UserVO& user = World::sharedInstance().user();
    // Key 1 is read back as the money and key 2 as the real currency, so one record feeds both
    // blocks.
    user.setMoney(Money(object({{"1", 1234567}, {"2", 250}})));
    auto money = GUITopMoney::topMoney(false);
    auto real = GUITopMoney::topMoney(true);
    money->setValue(user.getMoney());
    real->setValue(user.getReal());
    EXPECT_EQ(money->getMoney()->getMoney(), 1234567);
    // The gold part leaves off the last four digits: 1234567 / 10000 is 123.
    EXPECT_EQ(money->getMoney()->getPartText(GUIMoney::Gold), "123");
    EXPECT_EQ(real->getMoney()->getReal(), 250);
    // The flag given to topMoney settles which currency a block shows; the value passed to
    // setValue does not change it.
    EXPECT_TRUE(real->getMoney()->getIsReal());
    EXPECT_FALSE(money->getMoney()->getIsReal());
}

} // namespace
