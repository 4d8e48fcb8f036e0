// The main menu column: its fifteen buttons, a push opening the module or
// telling why not under the button's title, the greyed refusal, the badges,
// the goal pointers a sub-type names, and its place when the chat grows.
#include "gui/main/MainScreenTestSupport.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/main/hud/GUIButtonPanel.h"
#include "gui/main/hud/GUIButtonPanelItem.h"
#include "gui/main/hud/GUIShopButton.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/NoticeEvents.h"
#include "network/NetworkTestSupport.h"
#include "support/AmfValues.h"
#include "templates/PresentationTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::object;

// Drives the menu column in a 400 by 600 GUI, either by handing a button the push its frame would
// report or by calling the column directly. A push that is allowed ends as an EvtOpenModule on the
// Model, which the recorder collects; a refused one shows up as an alert or as nothing. Refusals
// are provoked by a prison punishment on the shared user, whose type has to match the enum set up
// beforehand. Both are cleared in TearDown.
class MainMenuTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        // Gives the prison type the number 3, the same number that imprison() puts into its
        // punishment; with another value there the refusals would not come.
        World::sharedInstance().setEnums(
            AmfMap<AmfMap<int>>(object({{"punishmentType", object({{"prison", 3}})}})));
        makeGui(400, 600);
        gui->setState(MainGUI::StateNormal);
        // A borrowed pointer into the GUI's slot, good only while that GUI lives.
        menu = slots().buttonPanel.get();
    }
    // Punishments and enums sit in the World singleton, and a prisoner left behind would have
    // modules refused in later tests.
    void TearDown() override {
        UserVO& user = World::sharedInstance().user();
        user.setPunishments({});
        World::sharedInstance().setEnums({});
        MainScreenTest::TearDown();
    }
    static void imprison() {
        World::sharedInstance().user().setPunishments(
            AmfLongMap<PunishmentTpl>(object({{"8", object({{"id", 8}, {"type", 3}})}})));
    }
    // Acts as if the button's frame had reported the push, then drains so that a queued open
    // request reaches the recorder before the test goes on.
    void push(GUIButtonPanelItem& item) {
        item.onWidgetAction(item.getButtonFrame().get(), 0, EvtWidgetPush, {});
        drain();
    }
    // Covers the whole test so far, not just the last push, so a later comparison with the same
    // list proves that nothing new was opened.
    std::vector<std::string> opened() {
        std::vector<std::string> out;
        for (auto const& data : opens.of(EvtOpenModule))
            out.push_back(getEventData<std::string>(data, "module", {}));
        return out;
    }

    GUIButtonPanel* menu = nullptr;
    // Attached when the fixture is constructed, which is before SetUp builds the GUI.
    network_test::Recorder opens{*Model::sharedInstance(), {EvtOpenModule}};
};

TEST_F(MainMenuTest, TheColumnHoldsTheFifteenModulesInOrder) {
    // Top to bottom.
    std::vector<GUIButtonPanelItem*> items;
    // The cast is to a reference, so a scroll item of another class throws and fails the test
    // instead of being left out.
    for (int i = 0; i < menu->getScrollItemsCount(); ++i)
        items.push_back(&dynamic_cast<GUIButtonPanelItem&>(*menu->getScrollItem(i)));
    // The scroll index is not relied on for the visual order. Heights grow upwards here, so the
    // greatest top comes first.
    std::sort(items.begin(), items.end(),
              [](GUIWidget* a, GUIWidget* b) { return a->getTop() > b->getTop(); });
    std::vector<std::string> codes;
    for (GUIButtonPanelItem* item : items) codes.push_back(item->getCode());
    EXPECT_EQ(codes,
              (std::vector<std::string>{"auction", "map", "reputations", "collections", "taskslog",
                                        "book", "professions", "achievements", "clans", "forum",
                                        "profile", "ratings", "settings", "helpInfo", "exit"}));
    EXPECT_EQ(menu->getItemByCode("book")->getButtonFrame()->getModuleName(), "button_book");
    EXPECT_FALSE(menu->getItemByCode("exit")->getIcon()) << "the exit has no icon";
    EXPECT_FLOAT_EQ(menu->getItemByCode("helpInfo")->getIcon()->getImageScaleX(), 0.5f);
    EXPECT_EQ(menu->getItemByCode("clans")->getTitleLabel()->getString(), "Кланы");
}

TEST_F(MainMenuTest, APushOpensTheModuleOrSaysWhyUnderItsTitle) {
    push(*menu->getItemByCode("map"));
    EXPECT_EQ(opened(), std::vector<std::string>{"map"});

    // From here on the same kind of push that opened the map is refused for the clans, with the
    // reason shown under the button's own title.
    imprison();
    std::size_t const alerts = gui->getShownAlerts().size();
    push(*menu->getItemByCode("clans"));
    ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
    EXPECT_EQ(gui->getShownAlerts().back().title, "Кланы");
    EXPECT_EQ(gui->getShownAlerts().back().text, "Клан недоступен, на Вас наложено наказание");
    // The shop button has no title: the refused store says nothing.
    GUIShopButton& shop = *slots().bottomPanel->getShopButton();
    // The shop button is pushed directly because it sits on the bottom panel and push() takes menu
    // items only.
    shop.onWidgetAction(shop.getButtonFrame().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_EQ(gui->getShownAlerts().size(), alerts + 1);
    EXPECT_EQ(opened(), std::vector<std::string>{"map"}) << "nothing refused opens";

    GUIButtonPanelItem& clans = *menu->getItemByCode("clans");
    // The colours are refreshed explicitly, then background and icon are checked apart, since both
    // have to turn grey.
    clans.refreshColor();
    EXPECT_FALSE(clans.getBackground()->getIsEnabled()) << "a refused module is greyed";
    EXPECT_FALSE(clans.getIcon()->getIsEnabled());
}

TEST_F(MainMenuTest, TheRedBadgeShowsItsNumberAndGoesBelowOne) {
    GUIButtonPanelItem& item = *menu->getItemByCode("forum");
    // Zero counts as nothing to show, so the frame is not even there; 12 then creates it with its
    // label.
    item.setExclamationValue(0);
    EXPECT_FALSE(item.getExclamationFrame());
    item.setExclamationValue(12);
    ASSERT_TRUE(item.getExclamationLabel());
    EXPECT_EQ(item.getExclamationLabel()->getString(), "12");
    item.setExclamationSeaportValue(3);
    EXPECT_EQ(item.getSeaportLabel()->getString(), "3");
    // Negative values remove the red badge just as 0 does, and the seaport badge set to 3 must
    // survive that.
    item.setExclamationValue(-1);
    EXPECT_FALSE(item.getExclamationFrame());
    EXPECT_TRUE(item.getSeaportFrame()) << "each badge goes on its own";
}

TEST_F(MainMenuTest, AGoalSubTypePointsAtItsButtonOnly) {
    struct Case {
        std::string subType;
        std::string code; // "" when no menu button answers
    };
    // Two sub-types may lead to the same button, as both auction ones do. The last two have no
    // button in this column, so no pointer appears for them.
    Case const cases[] = {
        {"learnSpell", "book"},
        {"buyInAuction", "auction"},
        {"createLot", "auction"},
        {"craftItem", "professions"},
        {"collectItem", "collections"},
        {"buyInStore", ""},
        {"useItem", ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.subType);
        menu->removeGoalHilight();
        // Some valid item is made active first, so the -1 expected for a sub-type without a button
        // proves a real clearing.
        menu->setActiveItem(2);
        menu->hilightButton(c.subType, "mouse");
        EXPECT_EQ(menu->getGoalHilight(), c.code.empty() ? "" : "mouse");
        if (c.code.empty()) {
            EXPECT_EQ(menu->getActiveItem(), -1) << "the active item is cleared anyway";
            continue;
        }
        GUIButtonPanelItem& item = *menu->getItemByCode(c.code);
        EXPECT_EQ(item.getHilight(), "mouse");
        EXPECT_FALSE(item.getPointer()->getIsHidden());
        EXPECT_TRUE(item.getPointer()->isAnimating());
        // The active item is an index into the scroll items, so it is turned back into a widget
        // and compared by address with the button found by code.
        EXPECT_EQ(
            dynamic_cast<GUIButtonPanelItem*>(menu->getScrollItem(menu->getActiveItem()).get()),
            &item);
    }
    // The last case has already left nothing highlighted, so this also shows that a repeated
    // removal is harmless and the book's pointer from the first case stays hidden.
    menu->removeGoalHilight();
    EXPECT_TRUE(menu->getItemByCode("book")->getPointer()->getIsHidden());
    EXPECT_EQ(menu->getActiveItem(), -1);
}

TEST_F(MainMenuTest, AChatHeightChangeReplacesTheColumnEvenWithTheSameHeight) {
    // Moves the column off its place without touching any height, so it can return only if the
    // event places it afresh each time.
    menu->setPosition(3, 3);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(301), {});
    drain();
    // The anchor is the right bottom corner, so an x equal to the GUI's width puts the column
    // flush with the right edge.
    EXPECT_EQ(menu->getX(), gui->getWidth());
    EXPECT_EQ(menu->getY(), int(XY(40)) + gui->getBottomPanelHeight(false, true));
    EXPECT_EQ(menu->getAnchor(), AnchorRight | AnchorBottom);
    // The height is what remains between the two panels; the 40 in the y above shifts the column
    // but is not taken off here.
    EXPECT_EQ(menu->getHeight(), gui->getHeight() - gui->getBottomPanelHeight(false, true) -
                                     gui->getTopPanelHeight(false));
}

} // namespace
