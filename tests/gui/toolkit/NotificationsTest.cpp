// The toast stack in the main GUI: the five newest shown, a closed card
// replaced by the newest waiting one, pausing, a card that is not pausable
// expiring unseen, lookups by kind and key, and a card's close button.
#include "gui/toolkit/Notifications.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ToolkitTestSupport.h"

#include <vector>

namespace {

using Gui::Notification::Kind;
using Card = Gui::Notification::Item::Frame;

// A card of a kind and key, as the concrete cards are.
struct KeyedCard : Card {
    KeyedCard(Kind kind, std::string key, std::optional<float> lifetime, bool pausable,
              std::function<void()> onClose = {})
        : Card("", std::move(onClose), lifetime, pausable) {
        setKey(kind, std::move(key));
    }
};

std::shared_ptr<KeyedCard> card(std::string key = "", std::optional<float> lifetime = {},
                                bool pausable = true, Kind kind = Kind::Friend) {
    return Morvik::create<KeyedCard>(kind, std::move(key), lifetime, pausable);
}

class NotificationsTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        gui = MainGUI::create();
        scene->addChild(gui);
        // The toast stack exists in play and battles; it pauses in battles.
        gui->setState(MainGUI::StateFight);
        stack = gui->getNotifications();
    }
    void TearDown() override {
        if (gui) scene->removeChild(gui);
        gui.reset();
        stack.reset();
        guitest::ToolkitTest::TearDown();
    }
    std::vector<int> shown() const {
        std::vector<int> out;
        for (int i = 0; i < stack->getWidgetCount(); ++i)
            if (stack->getWidget(i)->getIsVisible()) out.push_back(i);
        return out;
    }
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<Gui::Notification::ItemsFrame> stack;
};

TEST_F(NotificationsTest, FiveNewestShownAndAClosedOneReplaced) {
    ASSERT_TRUE(stack);
    EXPECT_TRUE(stack->getIsPaused());
    gui->onSetStateToNormal();
    std::vector<std::shared_ptr<KeyedCard>> cards;
    for (int i = 0; i < 7; ++i) {
        cards.push_back(card(std::to_string(i), 100.0f));
        gui->addNotificationItem(cards.back());
    }
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(cards[3]->getWidth(), int(XY(1400)));
    step(3);
    EXPECT_GT(cards[6]->getElapsed(), 0);
    EXPECT_EQ(cards[0]->getElapsed(), 0);
    cards[4]->close();
    EXPECT_EQ(stack->getWidgetCount(), 6);
    EXPECT_TRUE(cards[1]->getIsVisible());
    EXPECT_FALSE(cards[0]->getIsVisible());
    // Lookups: the older of two with one key; none for an unknown key.
    gui->addNotificationItem(card("2"));
    EXPECT_EQ(stack->getFriendItemFrame("2"), cards[2].get());
    EXPECT_EQ(stack->getFriendItemFrame("nobody"), nullptr);
    EXPECT_EQ(stack->getPartyItemFrame("2"), nullptr);
    // A null card only restates.
    gui->addNotificationItem(nullptr);
    EXPECT_EQ(stack->getWidgetCount(), 7);
    gui->onSetStateToFight();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(cards[6]->getElapsed(), 0);
}

TEST_F(NotificationsTest, ACardThatIsNotPausableExpiresWhilePaused) {
    gui->onSetStateToFight();
    auto party = card("p", 20.0f, false, Kind::Party);
    auto pausable = card("q", 20.0f, true);
    gui->addNotificationItem(party);
    gui->addNotificationItem(pausable);
    EXPECT_FALSE(party->getIsVisible());
    step(599);
    EXPECT_EQ(stack->getPartyItemFrame("p"), party.get());
    step(1);
    EXPECT_EQ(stack->getPartyItemFrame("p"), nullptr) << "closed at step 600";
    EXPECT_FALSE(party->isOpen());
    // The pausable one waits for the stack to play.
    EXPECT_EQ(stack->getWidgetCount(), 1);
    EXPECT_EQ(pausable->getElapsed(), 0);
}

TEST_F(NotificationsTest, TheCloseButtonRunsItsCallbackAndAnExpiringCardHoldsItself) {
    gui->onSetStateToNormal();
    int closes = 0;
    auto keyed = Morvik::create<KeyedCard>(Kind::Clan, "", std::nullopt, true, [&] { ++closes; });
    gui->addNotificationItem(keyed);
    keyed->getCloseButton()->dispatchAction(EvtWidgetPush, {});
    step(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(stack->getWidgetCount(), 0);
    // Held only by the stack, a card that expires in its own hook.
    std::weak_ptr<KeyedCard> weak;
    {
        auto brief = card("b", 0.01f);
        weak = brief;
        gui->addNotificationItem(brief);
    }
    step(2);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stack->getWidgetCount(), 0);
    EXPECT_EQ(Card::defaultMaxElapsedUpdateTime(), 15);
}

} // namespace
