// The main GUI's answer to a tapped link of rich text (Evt 352): what each
// tag opens or queues, and the taps whose attributes are missing or of
// another type, which do nothing.
#include "gui/main/MainScreenTestSupport.h"

#include "messages/records/ItemRecords.h"
#include "network/NetworkTestSupport.h"
#include "support/AmfValues.h"
#include "templates/AchievementTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"

#include <string>
#include <vector>

namespace {

using testing_support::object;
using Calls = std::vector<std::string>;

// Sends link taps through the Model's queue and checks what the main GUI opened, recorded or
// queued in answer. Each tap is a payload whose tag chooses the action and whose other values are
// its arguments, so most tests pair a complete tap with ones that lack a value or carry it in
// another type. Records that a link looks up, such as settings, achievements and bag items, are
// put into the shared World before the tap and emptied again in TearDown.
class MainLinksTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        // Names the NPC whose store the store tag opens; the test of that tag expects this 7 back.
        World::sharedInstance().setSettings(Settings(object({{"globalStoreNpc", 7}})));
        makeGui();
        gui->setState(MainGUI::StateNormal);
    }
    // Settings, achievement tables and bag live in the World singleton, so they are reset here for
    // whichever test runs next.
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setSettings(Settings());
        world.setAchievements({});
        world.setAchievementsSubGroups({});
        world.user().getBag().clear();
        MainScreenTest::TearDown();
    }
    // The tap as the rich text queues it, drained.
    void tap(EventData data) {
        // Scheduled rather than handed to the GUI, so the listener's registration is covered too;
        // drain() then delivers the tap before the test looks at the windows.
        Model::sharedInstance()->scheduleEvent(EvtRichTextArea, data);
        drain();
    }
};

TEST_F(MainLinksTest, AQueueObjectOpensItsBattlesOnly) {
    MainGUI::Slots& s = slots();
    // The first tap has an id but another template, the second the right template but no id. Both
    // must leave the arena closed, so template and id are needed together.
    tap({{"tag", std::string("obj")}, {"tplId", std::string("areas")}, {"elementId", 4}});
    tap({{"tag", std::string("obj")}, {"tplId", std::string("queueTpls")}});
    EXPECT_FALSE(s.arenaWindow->isOpen());
    tap({{"tag", std::string("obj")}, {"tplId", std::string("queueTpls")}, {"elementId", 4}});
    EXPECT_TRUE(s.arenaWindow->isOpen());
    EXPECT_EQ(s.arenaWindow->getQueueToShow(), 4) << "waits for the queue list";
}

TEST_F(MainLinksTest, ItemInfoComesFromTheChatUnlessTheBagHoldsTheItem) {
    // The one item held, i1, is what separates the third tap below from the second, whose id is
    // not in the bag.
    World::sharedInstance().user().getBag().addNewItem(
        ItemData(object({{"id", "i1"}, {"itemTplId", 5}, {"place", object({{"bag", 2}})}})));
    tap({{"tag", std::string("iteminfo")}, {"itemTplId", 5}});
    tap({{"tag", std::string("iteminfo")}, {"itemTplId", 5}, {"itemId", std::string("gone")}});
    tap({{"tag", std::string("iteminfo")}, {"itemTplId", 5}, {"itemId", std::string("i1")}});
    tap({{"tag", std::string("iteminfo")}, {"itemTplId", std::string("5")}});
    auto const& asked = gui->getOpenedItemInfos();
    ASSERT_EQ(asked.size(), 3u) << "a template id that is no number opens nothing";
    // The first tap names no item and the second names one the bag does not hold. Both fall back
    // to the template alone, with chat as the place and no itemData.
    for (int i : {0, 1}) {
        EXPECT_EQ(getEventData<std::string>(asked[i], "place", {}), "chat");
        EXPECT_EQ(getEventData<int>(asked[i], "itemTplId", 0), 5);
        EXPECT_EQ(asked[i].count("itemData"), 0u);
    }
    EXPECT_EQ(asked[0].size(), 2u) << "just the place and the template";
    EXPECT_EQ(getEventData<std::string>(asked[2], "place", {}), "bag");
    // Found in the bag, the item itself goes along with the request and the place changes from
    // chat to bag.
    EXPECT_EQ(asked[2].count("itemData"), 1u);
    EXPECT_TRUE(slots().itemInfo->isOpen());
}

TEST_F(MainLinksTest, TheStoreTagFiltersTheGlobalStoreByLeadingDigits) {
    struct Case {
        char const* subtype;
        char const* kind;
        int subtypeId, kindId;
    };
    // Reads an optional sign and then digits up to the first other character, so -4abc gives -4.
    // No leading digits give 0, as for x and the empty text, and values too large for an int stop
    // at its limits. The lowest int is written as a subtraction because 2147483648 does not fit an
    // int literal.
    Case const cases[] = {
        {"12", "3", 12, 3},
        {"x", "-4abc", 0, -4},
        {"", "+9", 0, 9},
        {"99999999999999999999", "-99999999999", 2147483647, -2147483647 - 1},
    };
    auto const& store = slots().store;
    for (Case const& c : cases) {
        // Closed in each pass, so an open store is the work of this tap and not of the one before.
        store->close();
        tap({{"tag", std::string("store")},
             {"subtypeId", std::string(c.subtype)},
             {"kindId", std::string(c.kind)}});
        EXPECT_TRUE(store->isOpen()) << c.subtype << " " << c.kind;
        EXPECT_EQ(store->getNpcId(), 7);
        EXPECT_EQ(store->getSelectedSubTypeId(), c.subtypeId) << c.subtype;
        EXPECT_EQ(store->getKindIdFilter(), c.kindId) << c.kind;
        EXPECT_EQ(store->getSlotIdFilter(), 0);
    }
    store->close();
    // Here subtypeId is a number and not text, which drops the whole tap even though kindId is
    // good.
    tap({{"tag", std::string("store")}, {"subtypeId", 1}, {"kindId", std::string("2")}});
    EXPECT_FALSE(store->isOpen());
}

TEST_F(MainLinksTest, AnAchievementOpensItsWindowAndSelectsTheEntry) {
    World& world = World::sharedInstance();
    // Achievement 1 points to sub-group 5, which gets no record, while 2 points to sub-group 6,
    // which belongs to group 3. Id 99 has no record at all.
    world.setAchievements(AmfLongMap<Achievement>(object({
        {"1", object({{"id", 1}, {"subGroupId", 5}})},
        {"2", object({{"id", 2}, {"subGroupId", 6}})},
    })));
    world.setAchievementsSubGroups(
        AmfLongMap<AchievementsSubGroup>(object({{"6", object({{"id", 6}, {"groupId", 3}})}})));
    // Must exist before the taps, since it collects the selection events as they are delivered.
    network_test::Recorder selects{*Model::sharedInstance(), {static_cast<Evt>(377)}};
    for (int id : {1, 2, 99}) tap({{"tag", std::string("achievement")}, {"achievId", id}});
    drain();
    EXPECT_TRUE(slots().achievements->isOpen());
    // Opening the window re-applies its own selection at once; the links
    // queue theirs, each with its "achievementId".
    std::vector<EventData> queued;
    for (EventData const& data : selects.of(static_cast<Evt>(377)))
        if (findEventData<int>(data, "achievementId")) queued.push_back(data);
    ASSERT_EQ(queued.size(), 2u) << "an achievement without a record only opens the window";
    // The default of -1 keeps a key that is absent apart from a real 0, which matters for the
    // first triple.
    auto triple = [](EventData const& d) {
        return std::vector<int>{getEventData<int>(d, "groupId", -1),
                                getEventData<int>(d, "subgroupId", -1),
                                getEventData<int>(d, "achievementId", -1)};
    };
    EXPECT_EQ(triple(queued[0]), (std::vector<int>{0, 5, 1})) << "no sub-group record: group 0";
    EXPECT_EQ(triple(queued[1]), (std::vector<int>{3, 6, 2}));
}

TEST_F(MainLinksTest, APlayersMenuNeedsTheTappedAreaAndANick) {
    auto const& popups = slots().popupManager;
    // A nick without the tapped area is not enough, and the next tap shows that an area without a
    // nick is not either.
    tap({{"tag", std::string("usermenu")}, {"nick", std::string("Вася")}});
    EXPECT_FALSE(popups->hasOpenPopups());
    auto area = GUIFrame::frame(5, 5);
    gui->addWidget(area);
    // The cast fixes the type held in the payload to a pointer to GUIWidget, whatever type frame()
    // returns.
    tap({{"tag", std::string("usermenu")}, {"item", std::shared_ptr<GUIWidget>(area)}});
    EXPECT_FALSE(popups->hasOpenPopups());
    tap({{"tag", std::string("usermenu")},
         {"item", std::shared_ptr<GUIWidget>(area)},
         {"nick", std::string("Вася")}});
    EXPECT_TRUE(popups->hasOpenPopups());
    // The popup test put this widget on the GUI itself, so it takes it off again.
    gui->removeWidget(area);
}

TEST_F(MainLinksTest, UnknownTagsAndBadValuesDoNothing) {
    std::size_t const alerts = gui->getShownAlerts().size();
    // Each tap fails for its own reason. The OBJ one is complete apart from its letter case, so it
    // shows that tags are matched exactly; others have no value at all, a number in place of text
    // or text in place of a number.
    EventData const taps[] = {
        {},
        {{"tag", 5}},
        {{"tag", std::string("OBJ")}, {"tplId", std::string("queueTpls")}, {"elementId", 4}},
        {{"tag", std::string("auction")}, {"itemTplId", std::string("4")}},
        {{"tag", std::string("collection")}},
        {{"tag", std::string("fight")}, {"fightId", 3}},
        {{"tag", std::string("link")}},
        {{"tag", std::string("event")}, {"url", 1.5}},
        {{"tag", std::string("users")}, {"nicks", std::string("a")}},
    };
    // A value of another type must be passed over quietly, so an exception that escapes the
    // handler fails the test as well.
    for (EventData const& data : taps) EXPECT_NO_THROW(tap(data));
    EXPECT_FALSE(slots().arenaWindow->isOpen());
    EXPECT_FALSE(slots().auction->isOpen());
    EXPECT_FALSE(slots().collections->isOpen());
    EXPECT_EQ(gui->getShownAlerts().size(), alerts);
}

} // namespace
