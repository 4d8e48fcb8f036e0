// The dress room's portrait page: the picture viewer's slides, the icons,
// the bottom band's lists and announced pair, and the buy panel's states,
// money checks and confirmation.
#include "gui/character/DressRoomTestSupport.h"

#include "app/bus/EventRead.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/windows/character/DressRoomEvents.h"
#include "gui/windows/character/GUIFashionBuyPanel.h"
#include "gui/windows/character/GUIFashionPictureViewer.h"
#include "gui/windows/character/GUIMiniFashionViewer.h"

namespace {

using dressroomtest::DressRoomTest;

// Drives the portrait page's widgets directly, without a player's input, and checks what they
// show, announce and send. Most tests build one widget, pass it a choice through the
// EvtFashionChosen event or a direct call, and read its state back. Viewer, icons and band meet
// only through that event, whose payload may carry a portrait id, a background id or both. The
// event is scheduled rather than called, so the Model has to be drained before anything is
// checked. Purchases are followed further, through the recorded alerts to the commands that reach
// the loopback peer.
class FashionTest : public DressRoomTest {
protected:
    // Drains before returning, so every listener has already handled the choice when the caller
    // checks it. A payload with one id leaves the other half of the pair as it was.
    static void choose(EventData const& payload) {
        Model::sharedInstance()->scheduleEvent(EvtFashionChosen, payload);
        drain();
    }
    // Halves the width as a float so that odd widths keep their half unit; a picture 64 wide with
    // its left edge at 416 is centred at 448.
    static float centreX(GUIWidget const& widget) {
        return float(widget.getLeft()) + float(widget.getWidth()) / 2;
    }
    static std::vector<int> ids(GUIListPanel const& list) {
        std::vector<int> out;
        for (int i = 0; i < list.getListSize(); ++i) out.push_back(list.getListItem(i)->getId());
        return out;
    }
    // Returns 0 when nothing is selected, which cannot be mistaken for an item because the
    // catalogue's ids start at 1.
    static int selectedId(GUIListPanel const& list) {
        auto item = list.getSelectedListItem();
        return item ? item->getId() : 0;
    }
};

// The scales are relative to 896 by 624. Cover takes the larger of the two ratios and fit the
// smaller: 448 by 1248 gives 0.5 and 2, so cover is 2 and fit is 0.5.
TEST_F(FashionTest, ViewerScalesCoverAndFit) {
    struct Case {
        int width, height;
        float cover, fit;
    } const cases[] = {{896, 624, 1, 1}, {1792, 624, 2, 1}, {448, 1248, 2, 0.5f}};
    for (Case const& c : cases) {
        auto viewer = GUIFashionPictureViewer::fashionPictureViewer(c.width, c.height);
        EXPECT_FLOAT_EQ(viewer->getCoverScale(), c.cover) << c.width;
        EXPECT_FLOAT_EQ(viewer->getFitScale(), c.fit) << c.width;
    }
}

TEST_F(FashionTest, ANewBackgroundSlidesInLinearlyAndSwapsAtAQuarterSecond) {
    // At this size both scales are 1, so pictures keep their own width and the resting centre is
    // 896 / 2 = 448.
    auto viewer = GUIFashionPictureViewer::fashionPictureViewer(896, 624);
    choose({{"fashionId", 1}, {"fashionBgId", 1}});
    // The first choice shows in place, without a slide.
    EXPECT_TRUE(viewer->getShownBackground()->getIsVisible());
    EXPECT_EQ(viewer->getShownBackground()->getImageName(), "static/data/gui/test/bg1.png");
    EXPECT_FLOAT_EQ(centreX(*viewer->getShownBackground()), 448);
    EXPECT_EQ(viewer->getShownPortrait()->getImageName(), "static/data/gui/test/pic1.png");

    // The sprite itself is remembered, not its picture, because the viewer swaps the roles of two
    // sprites at the end of a slide.
    auto const old = viewer->getShownBackground();
    choose({{"fashionBgId", 2}}); // the portrait is kept
    EXPECT_EQ(viewer->getFashionId(), 1);
    EXPECT_EQ(viewer->getShownBackground(), old) << "sliding: not swapped yet";
    auto const incoming = viewer->getIncomingBackground();
    float const width = float(old->getWidth());
    ASSERT_EQ(width, 64);
    // The new background starts one full width to the right, at 448 + 64 = 512, edge to edge with
    // the old one.
    EXPECT_NEAR(centreX(*incoming), 448 + width, 1);
    // Seven steps make about 0.233 s, just short of the swap. By then both have moved 64 * 0.2333
    // / 0.25, about 59.7, so the old centre is near 388.3 and the new one near 452.3. The
    // tolerance of one unit allows for rounded positions.
    for (int step = 1; step <= 7; ++step) {
        viewer->clientUpdate(1.0f / 30);
        float const offset = width * (float(step) / 30) / 0.25f;
        EXPECT_NEAR(centreX(*old), 448 - offset, 1) << step;
        EXPECT_NEAR(centreX(*incoming), 448 + width - offset, 1) << step;
    }
    EXPECT_EQ(viewer->getShownBackground(), old);
    viewer->clientUpdate(1.0f / 30); // 8/30 s: past the quarter second
    EXPECT_EQ(viewer->getShownBackground(), incoming);
    EXPECT_FLOAT_EQ(centreX(*incoming), 448);
    // The sprite that slid out gives up its picture and is free for the next slide.
    EXPECT_EQ(old->getImageName(), "");
    EXPECT_EQ(viewer->getShownPortrait()->getImageName(), "static/data/gui/test/pic1.png");

    // A portrait slides in from the left, and the same ids change nothing.
    auto const oldPortrait = viewer->getShownPortrait();
    choose({{"fashionId", 2}});
    viewer->clientUpdate(1.0f / 30);
    EXPECT_LT(centreX(*viewer->getIncomingPortrait()), centreX(*oldPortrait));
    EXPECT_GT(centreX(*oldPortrait), 448);
    // Together with the step above this exceeds the quarter second, so the portrait has come to
    // rest before the same pair is chosen again.
    viewer->clientUpdate(0.25f);
    choose({{"fashionId", 2}, {"fashionBgId", 2}});
    EXPECT_FLOAT_EQ(centreX(*viewer->getShownPortrait()), 448);

    // 0 or an unknown id keeps what is shown; after clearData the next
    // choice shows at once.
    choose({{"fashionId", 0}, {"fashionBgId", 99}});
    // The unknown id is still remembered as the chosen one; only the picture stays at that of
    // background 2.
    EXPECT_EQ(viewer->getBackgroundId(), 99);
    EXPECT_EQ(viewer->getShownBackground()->getImageName(), "static/data/gui/test/bg2.png");
    viewer->clearData();
    EXPECT_FALSE(viewer->getShownBackground()->getIsVisible());
    // No clientUpdate follows, so the checks below pass only if the choice is placed without a
    // slide.
    choose({{"fashionId", 1}, {"fashionBgId", 1}});
    EXPECT_TRUE(viewer->getShownBackground()->getIsVisible());
    EXPECT_EQ(viewer->getShownBackground()->getImageName(), "static/data/gui/test/bg1.png");
    EXPECT_FLOAT_EQ(centreX(*viewer->getShownBackground()), 448);
}

TEST_F(FashionTest, IconsShowSelectionOwnershipAndRaiseTheirId) {
    // The first argument makes this a background icon, which decides the key its id is sent under;
    // the last marks it as owned, which shows the check.
    auto icon = GUIFashionIcon::fashionIcon(true, 3, "static/data/gui/test/look.png", true);
    EXPECT_TRUE(icon->getCheck()->getIsVisible());
    EXPECT_TRUE(icon->getFrameSprite()->getIsVisible());
    // Selecting swaps one frame for the other and must leave the ownership check alone.
    icon->setIsSelected(true);
    EXPECT_FALSE(icon->getFrameSprite()->getIsVisible());
    EXPECT_TRUE(icon->getSelectedFrameSprite()->getIsVisible());
    EXPECT_TRUE(icon->getCheck()->getIsVisible());
    icon->setIsTouched(true);
    EXPECT_EQ(icon->getImage()->getColor().r, 192);
    icon->setIsTouched(false);
    EXPECT_EQ(icon->getImage()->getColor().r, 255);

    // Copies each payload, because the checks run after the events have been delivered.
    struct Listener : EventListener {
        void onEvent(Evt, EventDispatcher*, EventData const& data) override {
            heard.push_back(data);
        }
        std::vector<EventData> heard;
    } listener;
    Model::sharedInstance()->addEventListener(EvtFashionChosen, &listener);
    icon->onWidgetAction(icon.get(), 0, EvtWidgetPush, {});
    auto portrait = GUIFashionIcon::fashionIcon(false, 5, "", false);
    EXPECT_FALSE(portrait->getCheck()->getIsVisible());
    portrait->onWidgetAction(portrait.get(), 0, EvtWidgetPush, {});
    drain();
    // The listener is a local object, so it must be taken off the Model before it goes out of
    // scope. This also has to come before the ASSERT below, which would return early and leave it
    // registered.
    Model::sharedInstance()->removeEventListener(EvtFashionChosen, &listener);
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(getEventData<int>(listener.heard[0], "fashionBgId", 0), 3);
    // The key is absent rather than 0, so a push on a background says nothing about the portrait.
    EXPECT_EQ(listener.heard[0].count("fashionId"), 0u);
    EXPECT_EQ(getEventData<int>(listener.heard[1], "fashionId", 0), 5);
}

TEST_F(FashionTest, TheBandListsReplaceableOnesAndAnnouncesTheWornPair) {
    // Gender 0 without the replaceable filter lets all five records through, the unique one
    // included.
    EXPECT_EQ(getSortedFashions(0, false).size(), 5u);
    std::vector<int> forGender1;
    for (auto const* tpl : getSortedFashions(1, true)) forGender1.push_back(tpl->get<"id">());
    EXPECT_EQ(forGender1, (std::vector<int>{2, 5, 1}))
        << "by order then id; unique and gender 2 out";

    // Both worn ids are set and owned before the page gets its data, because the pair is announced
    // from the player's state at that moment.
    user().fashionId = 5;
    user().fashionBgId = 2;
    user().fashionIds = {5};
    user().fashionBgIds = {2};
    auto page = GUIMiniFashionViewer::miniFashionViewer(1200, 700);
    auto const& band = *page->getBottomPanel();
    page->setData();
    // The selection and the viewer's ids follow from the announced event, so they are settled only
    // after the drain.
    drain();
    EXPECT_EQ(ids(*band.getPortraitList()), (std::vector<int>{2, 5, 1}));
    EXPECT_EQ(ids(*band.getBackgroundList()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(selectedId(*band.getPortraitList()), 5);
    EXPECT_EQ(selectedId(*band.getBackgroundList()), 2);
    EXPECT_TRUE(band.getBuyPanel()->getCurrentLabel()->getIsVisible());
    EXPECT_EQ(page->getViewer()->getFashionId(), 5);

    // A background push keeps the portrait; an update (Evt 102) rebuilds
    // with the new checks and springs back to the worn pair.
    choose({{"fashionBgId", 1}});
    EXPECT_EQ(selectedId(*band.getPortraitList()), 5);
    EXPECT_EQ(selectedId(*band.getBackgroundList()), 1);
    EXPECT_EQ(band.getBuyPanel()->getBackgroundId(), 1);
    user().fashionBgIds = {2, 1};
    Model::sharedInstance()->scheduleEvent(EvtUserChanged, {});
    drain();
    // The update rebuilt the list, so the icon is looked up again by id instead of being kept from
    // before. The cast gives null if the item is absent or of another type, which the ASSERT
    // catches before it is used.
    auto const* bought =
        dynamic_cast<GUIFashionIcon*>(band.getBackgroundList()->getListItemById(1).get());
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->getIsOwned());
    EXPECT_EQ(selectedId(*band.getBackgroundList()), 2);

    // A unique worn portrait: the first of the list is announced.
    user().fashionId = 4;
    Model::sharedInstance()->scheduleEvent(EvtUserChanged, {});
    drain();
    EXPECT_EQ(selectedId(*band.getPortraitList()), 2);
    page->clearData();
    EXPECT_EQ(band.getPortraitList()->getListSize(), 0);
}

// Only one of the five outcomes may show for a pair. Wearing is checked as well as owning: the
// pair 5 and 1 is fully owned but not worn, so it offers to apply instead of being marked as
// current. With one half owned, only the other half is for sale.
TEST_F(FashionTest, TheBuyPanelOffersTheOneFittingAction) {
    user().fashionId = 1;
    user().fashionBgId = 1;
    struct Case {
        char const* what;
        int portrait, background;
        std::vector<int> ownPortraits, ownBackgrounds;
        bool current, apply, set, buyPortrait, buyBackground;
    } const cases[] = {
        {"worn and owned", 1, 1, {1}, {1}, true, false, false, false, false},
        {"both owned", 5, 1, {1, 5}, {1}, false, true, false, false, false},
        {"portrait owned", 1, 2, {1}, {1}, false, false, false, false, true},
        {"background owned", 2, 1, {1}, {1}, false, false, false, true, false},
        {"none owned", 2, 3, {}, {}, false, false, true, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        user().fashionIds = c.ownPortraits;
        user().fashionBgIds = c.ownBackgrounds;
        // A new panel for each case keeps visibility left by the previous case from hiding a
        // mistake.
        auto panel = GUIFashionBuyPanel::fashionBuyPanel(200);
        panel->selectFashion(c.portrait, c.background);
        EXPECT_EQ(panel->getCurrentLabel()->getIsVisible(), c.current);
        EXPECT_EQ(panel->getApplyButton()->getIsVisible(), c.apply);
        EXPECT_EQ(panel->getBuySetButton()->getIsVisible(), c.set);
        EXPECT_EQ(panel->getBuyPortraitButton()->getIsVisible(), c.buyPortrait);
        EXPECT_EQ(panel->getBuyBackgroundButton()->getIsVisible(), c.buyBackground);
    }
    // A missing record hides every button.
    auto panel = GUIFashionBuyPanel::fashionBuyPanel(200);
    // Portrait 2 exists and background 99 does not; one unknown half is enough to withdraw every
    // action.
    panel->selectFashion(2, 99);
    for (auto const& button : {panel->getApplyButton(), panel->getBuySetButton(),
                               panel->getBuyPortraitButton(), panel->getBuyBackgroundButton()})
        EXPECT_FALSE(button->getIsVisible());
}

TEST_F(FashionTest, PricesMoneyChecksAndTheConfirmation) {
    auto panel = GUIFashionBuyPanel::fashionBuyPanel(200);
    // Portrait 2: 5 real; background 1: 300 game; background 3 is of a
    // third money type, charged as game money.
    panel->selectFashion(2, 1);
    // The two currencies are summed separately, so a pair can cost both at once.
    EXPECT_EQ(panel->getCurrentRealPrice(), 5);
    EXPECT_EQ(panel->getCurrentGamePrice(), 300);
    EXPECT_TRUE(panel->getRealMoney()->getIsVisible());
    EXPECT_TRUE(panel->getCostLabel()->getIsVisible());
    // An id of 0 keeps that half of the pair. Portrait 2 stays chosen through both calls, which is
    // why the confirmation further down still asks for 5 real.
    panel->selectFashion(0, 3);
    EXPECT_EQ(panel->getCurrentGamePrice(), 40);
    panel->selectFashion(0, 1);

    // One short of the price of 5, while the 1000 game money would cover the 300: lacking either
    // currency refuses the purchase and offers the bank.
    user().real = 4;
    markCommands();
    panel->onBuyButton();
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Покупка миниобраза");
    EXPECT_EQ(screen->button("Закрыть").getTag(), -255);
    EXPECT_EQ(screen->button("Закрыть").getColor(), "Red");
    EXPECT_EQ(screen->button("Банк").getTag(), -63);
    EXPECT_EQ(screen->button("Банк").getColor(), "Green");

    // A balance equal to the price must pass, which pins the comparison at the boundary.
    user().real = 5; // exactly enough
    panel->onBuyButton();
    ASSERT_EQ(screen->alerts.size(), 2u);
    EXPECT_EQ(screen->alerts[1].text,
              "Вы уверены, что хотите потратить со своего счета {REAL 5} и {MONEY 300}?");
    // The handler is copied out so that it can be run after the panel has moved on to another
    // pair.
    auto const yes = screen->button("Да").getOnPress();
    ASSERT_TRUE(yes);
    // The confirmation must buy what its text named. The command therefore carries portrait 2 and
    // background 1, although the panel now shows 5 and 2.
    panel->selectFashion(5, 2); // changed while the alert is open
    yes();
    auto const sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "setFashion");
    EXPECT_EQ(static_cast<int>(sent[0]["fashionId"]), 2);
    EXPECT_EQ(static_cast<int>(sent[0]["fashionBgId"]), 1);

    // Free (portrait 5 and background 2 both price 0): sent at once.
    markCommands();
    panel->onBuyButton();
    // Still the two alerts from before: a price of 0 in both currencies skips the confirmation.
    EXPECT_EQ(screen->alerts.size(), 2u);
    auto const free = commandsAfterEnter(1);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(static_cast<int>(free[0]["fashionId"]), 5);
}

TEST_F(FashionTest, AWornUniquePortraitStopsAtTheWarning) {
    user().fashionId = 4;
    auto panel = GUIFashionBuyPanel::fashionBuyPanel(200);
    // A free change would otherwise be sent at once, so an empty command list can be put down to
    // the warning alone.
    panel->selectFashion(5, 2); // a free change
    markCommands();
    panel->onBuyButton();
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text,
              "Разумно ли менять уникальный образ на сменный? Великие Драконы полагают, что нет.");
    EXPECT_EQ(screen->button("Закрыть").getTag(), 0);
    // That nothing was sent can only be checked by waiting for a while, since there is no command
    // whose arrival would end the wait.
    EXPECT_TRUE(commandsAfterAWhile().empty());
}

} // namespace
