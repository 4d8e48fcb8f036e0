// The filter controls the store and the auction share: the auction button's
// skins and pointer, the quality toggles and popup, the level range with
// the number pad, the class buttons, and the store's tab and toggle.
#include "gui/trade/StoreTestSupport.h"

#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUINumpad.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "gui/windows/inventory/GUISearchFilters.h"
#include "gui/windows/inventory/GUIStoreFilters.h"
#include "gui/windows/trade/auction/GUIAuctionPlayerButton.h"

#include <vector>

namespace {

using namespace storetest;

// The delegate a filter queues on: keeps each action when it runs.
class RecordingDelegate : public GUIFrame {
public:
    // The sender is a plain pointer that owns nothing and serves to compare identities.
    struct Action {
        GUIWidget* sender;
        int tag, evt;
        WidgetParam param;
    };
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override {
        actions.push_back({sender, tag, evt, param});
    }
    // Runs what was queued, as the next update would.
    std::vector<Action> run() {
        // Emptied first, so a result holds only what was queued since the last run. An empty
        // result therefore means that nothing was sent in between.
        actions.clear();
        // Each queued action arrives in onWidgetAction() during this call, which fills the list
        // before it is returned.
        clientUpdate(0);
        return actions;
    }
    std::vector<Action> actions;
};

class StoreFiltersTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped()) return;
        makeGui(400, 400);
        gui->setState(MainGUI::StateNormal);
        delegate = Morvik::create<RecordingDelegate>();
    }
    void TearDown() override {
        // Let go before the base takes its GUI down. After a skipped set-up the pointer is null
        // and the reset does nothing.
        delegate.reset();
        StoreTest::TearDown();
    }
    std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(StoreFiltersTest, AnAuctionButtonLooksPressedWhileLatchedOrTouchedAndPointsOnce) {
    auto button = GUIAuctionButton::buttonSmallWithLabel(100, "Класс", "skin", "skin");
    // The first value is the normal skin, the second the pressed one. Exactly one of them is
    // expected to show in each step.
    auto skins = [&] {
        return std::make_pair(button->getTileset(0)->getIsVisible(),
                              button->getTileset(1)->getIsVisible());
    };
    EXPECT_EQ(skins(), std::make_pair(true, false));
    // Latched and touched are separate states, and the pressed skin shows while either holds. Here
    // the touch ends but the latch remains; further down the latch ends first and the touch keeps
    // the skin.
    button->setIsPressed(true);
    button->setIsTouched(true);
    button->setIsTouched(false);
    EXPECT_EQ(skins(), std::make_pair(false, true)) << "a latched button stays pressed";
    button->setIsTouched(true);
    button->setIsPressed(false);
    EXPECT_EQ(skins(), std::make_pair(false, true)) << "until the finger lifts";
    button->setIsTouched(false);
    EXPECT_EQ(skins(), std::make_pair(true, false));
    button->showPointer();
    auto const pointer = button->getPointer();
    button->showPointer();
    EXPECT_EQ(button->getPointer(), pointer);
    // Counted while the one pointer is there. Hiding twice must take away one child, not two.
    int const children = button->getWidgetCount();
    button->hidePointer();
    button->hidePointer();
    EXPECT_EQ(button->getWidgetCount(), children - 1);
    EXPECT_EQ(button->getString(), "Класс");

    auto icon =
        GUIAuctionButton::buttonWithIcon(200, "", "", 40, "static/data/font/normal.fnt", "", "");
    EXPECT_EQ(icon->getString(), "") << "no caption";
    // A button made without a caption ignores a later text instead of creating a label for it.
    icon->setString("x");
    EXPECT_EQ(icon->getString(), "");
    auto seller = GUIAuctionPlayerButton::auctionPlayerButton(200);
    seller->setLabel("Bob");
    EXPECT_EQ(seller->getPlayerLabel()->getString(), "Bob");
    EXPECT_EQ(seller->getString(), "") << "its caption is not the button's label";
}

TEST_F(StoreFiltersTest, AQualityPressFlipsItsToggleAndQueuesOneChange) {
    auto filter = GUIFilterQualities::filterQualities(true, false);
    filter->setFilterDelegate(delegate.get());
    auto* toggle = dynamic_cast<GUIQualityButton*>(filter->getWidgetById(3).get());
    ASSERT_NE(toggle, nullptr) << "a toggle's node id is its quality's code";
    EXPECT_EQ(toggle->pictureName(false), "static/data/gui/auction/quality_epic0.png");
    // The handler is called directly, as the toolkit would for a touch on the toggle. The toggle
    // flips at once, but the delegate hears of it only in run().
    filter->onWidgetAction(toggle, GUIFilterQualities::kTag, EvtWidgetPress, {});
    EXPECT_TRUE(toggle->getIsPressed()) << "on the press, not the release";
    EXPECT_EQ(filter->selectedCodes, (std::vector<int>{3}));
    auto const actions = delegate->run();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].sender, filter.get());
    EXPECT_EQ(actions[0].tag, -49);
    EXPECT_EQ(actions[0].evt, EvtWidgetPush);
    EXPECT_EQ(actions[0].param.x, 0);
    EXPECT_FLOAT_EQ(actions[0].param.value, 1.0f);
    // The release that follows a press must not count, or one tap would flip the toggle twice.
    filter->onWidgetAction(toggle, GUIFilterQualities::kTag, EvtWidgetPush, {});
    EXPECT_TRUE(delegate->run().empty()) << "only presses count";
    // A second press lets the toggle go again, and that is a change to report like the first.
    filter->onWidgetAction(toggle, GUIFilterQualities::kTag, EvtWidgetPress, {});
    EXPECT_TRUE(filter->selectedCodes.empty());
    EXPECT_EQ(delegate->run().size(), 1u);

    // Code 99 has no toggle to press but is kept in the selection, so a filter set from outside
    // comes back complete.
    filter->setFilter({3, 99});
    EXPECT_EQ(filter->selectedCodes, (std::vector<int>{3, 99})) << "a code without a toggle stays";
    EXPECT_TRUE(toggle->getIsPressed());
    EXPECT_TRUE(delegate->run().empty()) << "setFilter tells nobody";

    auto small = GUIFilterQualities::filterQualities(false, true);
    EXPECT_EQ(small->getWidgetById(3)->getDelegate(), nullptr) << "the small form only shows";
}

TEST_F(StoreFiltersTest, ThePopupsClearButtonReleasesEveryQualityAndTells) {
    auto popup = GUIQualityFiltersFrame::qualityFiltersFrame(delegate.get());
    popup->setQuality({1, 3});
    EXPECT_EQ(popup->getQuality(), (std::vector<int>{1, 3}));
    // Two qualities are released by this one push, yet the delegate gets a single action, sent by
    // the popup and not by its button.
    popup->onWidgetAction(popup->getClearButton().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(popup->getQuality().empty());
    auto const actions = delegate->run();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].sender, popup.get());
    EXPECT_EQ(actions[0].tag, -49);
    EXPECT_EQ(popup->getArrow()->getX(), popup->getWidth() / 2) << "no offset: the middle";

    auto button = GUIQualityFiltersButton::qualityFiltersButton();
    button->setQuality({3});
    EXPECT_EQ(button->getQuality(), (std::vector<int>{3}));
}

TEST_F(StoreFiltersTest, TheLevelRangeReadsNoBoundUntilShownAndTakesThePadsValue) {
    // The fields already show numbers, such as 80 for the maximum, but both bounds read 0 until
    // the range is shown.
    auto filter = GUIFilterLevel::filterLevel(delegate.get());
    EXPECT_EQ(filter->getMinLevel(), 0);
    EXPECT_EQ(filter->getMaxLevel(), 0) << "hidden values are no bound";
    EXPECT_EQ(filter->getMaxField()->getValue(), "80");

    // Showing all levels makes the field values count, so the maximum goes from 0 to 80 without a
    // change of its text.
    filter->onWidgetAction(filter->getAllLevelsButton().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(filter->getMinLevel(), 0);
    EXPECT_EQ(filter->getMaxLevel(), 80);
    auto actions = delegate->run();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].tag, -165);

    // The last number is the wheel's step. One up from 80 stays at 80, and one down from 0 stays
    // at 0 below.
    filter->onWidgetAction(filter->getMaxField().get(), 0, EvtWidgetWheel, {0, 0, 1});
    EXPECT_EQ(filter->getMaxLevel(), 80) << "the cap holds";
    filter->onWidgetAction(filter->getMinField().get(), 0, EvtWidgetWheel, {0, 0, -1});
    EXPECT_EQ(filter->getMinLevel(), 0);
    // Both wheel steps are reported, although neither changed a value.
    EXPECT_EQ(delegate->run().size(), 2u);

    // A push on a field opens the number pad in the filter's name. The pad's answers come back as
    // model events and go to the field that opened it, here the maximum.
    filter->onWidgetAction(filter->getMaxField().get(), 0, EvtWidgetPush, {});
    auto const& pad = slots().numpad;
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->isOpen());
    EXPECT_EQ(pad->getCallerName(), "filterLevel");
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(366),
                                           {{"name", std::string("filterLevel")}, {"value", 30}});
    drain();
    EXPECT_EQ(filter->getMaxField()->getValue(), "30");
    EXPECT_EQ(filter->getMaxLevel(), 30);
    EXPECT_EQ(delegate->run().size(), 1u);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(367), {});
    // Drained on its own, so the filter has handled this event before the next value is even
    // queued.
    drain();
    // 50 lies within the range and would be taken if the filter were still waiting for the pad, so
    // 30 shows that it is not.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(366), {{"value", 50}});
    drain();
    EXPECT_EQ(filter->getMaxLevel(), 30) << "the pad went to another caller";
    pad->close();
}

TEST_F(StoreFiltersTest, ClassButtonsLatchAndResetAndTheStoreTabsKeepTheirIds) {
    auto trends = GUIFilterTrends::filterTrends();
    ASSERT_EQ(trends->getWidgetCount(), 3);
    GUIWidget* first = trends->getWidget(0).get();
    GUIWidget* universal = trends->getWidget(2).get();
    EXPECT_EQ(universal->getId(), 0);
    // Class buttons latch on the push, unlike the quality toggles, which act on the press.
    trends->onWidgetAction(first, GUIFilterTrends::kTag, EvtWidgetPush, {});
    trends->onWidgetAction(universal, GUIFilterTrends::kTag, EvtWidgetPush, {});
    // The codes stand in the order of the pushes, not sorted: the first button's 1 and then the
    // universal button's 0.
    EXPECT_EQ(trends->selectedCodes, (std::vector<int>{1, 0}));
    // A reset has to clear the codes and also release the buttons, or the two would disagree.
    trends->reset();
    EXPECT_TRUE(trends->selectedCodes.empty());
    EXPECT_FALSE(dynamic_cast<GUIAuctionButton&>(*first).getIsPressed());

    ItemSubType favourites;
    // A negative id is a valid one here: it goes unchanged into both the tab's id and its module
    // name.
    favourites.setId(-1);
    auto tab = GUIStoreItemSubType::storeItemSubType(favourites, 200);
    EXPECT_EQ(tab->getModuleName(), "store_tab_-1");
    EXPECT_EQ(tab->getId(), -1);
    tab->setIsSelected(true);
    auto toggle = GUIStoreFilter::storeFilter("Показать доступные", delegate.get(), -72, 0);
    toggle->setIsSelected(true);
    EXPECT_TRUE(toggle->getIsSelected());
}

} // namespace
