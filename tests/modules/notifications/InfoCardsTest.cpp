// The text cards: the money card's mark-up and icon by kind of money, and a
// card living in the main screen's strip with its text shown.
#include "modules/notifications/InfoCards.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/ToolkitTestSupport.h"

namespace {

using Modules::Notifications::Message::ItemFrame;
namespace MoneyIncome = Modules::Notifications::MoneyIncome;

class InfoCardsTest : public guitest::ToolkitTest {};

// The first rich-text view under a card's inner frame.
GUIRichTextView* textOf(Gui::Notification::Item::Frame const& card) {
    // A card without an inner frame ends the loop at once and gives nullptr, the same result as a
    // frame without rich text. Callers therefore assert before they read the text.
    auto const& inner = card.getNotificationItemInnerFrame();
    for (int i = 0; inner && i < inner->getWidgetCount(); ++i)
        if (auto* view = dynamic_cast<GUIRichTextView*>(inner->getWidget(i).get())) return view;
    return nullptr;
}

TEST_F(InfoCardsTest, TheMoneyCardNamesTheMoneyAndTheAmount) {
    // The flag chooses the kind of money: true gives the {real} mark with its wording, false the
    // {money} mark with the other.
    EXPECT_EQ(MoneyIncome::ItemFrame::text(50, true),
              "Ваш счет реалов увеличен на сумму: {real 50, 1}");
    EXPECT_EQ(MoneyIncome::ItemFrame::text(7, false),
              "Ваш счет золота увеличен на сумму: {money 7, 1}");
}

TEST_F(InfoCardsTest, CardsShowTheirTextInTheStripAndLiveAMinute) {
    auto gui = MainGUI::create();
    scene->addChild(gui);
    gui->setState(MainGUI::StateNormal);
    auto money = Morvik::create<MoneyIncome::ItemFrame>(50, true);
    auto message = Morvik::create<ItemFrame>("HELLO");
    gui->addNotificationItem(money);
    gui->addNotificationItem(message);
    EXPECT_EQ(gui->getNotifications()->getWidgetCount(), 2);
    ASSERT_NE(textOf(*money), nullptr);
    EXPECT_EQ(textOf(*money)->getText(), MoneyIncome::ItemFrame::text(50, true));
    ASSERT_NE(textOf(*message), nullptr);
    EXPECT_EQ(textOf(*message)->getText(), "HELLO");
    ASSERT_TRUE(money->getIcon());
    // 177 steps of a third of a second make 59 seconds, just short of the minute, so both cards
    // must still be in the strip.
    step(59 * 3, 1.0f / 3);
    EXPECT_EQ(gui->getNotifications()->getWidgetCount(), 2);
    // These further steps carry the time past the minute, and both cards leave on their own.
    step(2 * 30);
    EXPECT_EQ(gui->getNotifications()->getWidgetCount(), 0);
    scene->removeChild(gui);
}

} // namespace
