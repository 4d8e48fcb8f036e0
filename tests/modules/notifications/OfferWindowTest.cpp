// The money offer window in the main GUI: Evt 227 opens it for a running
// 100 % offer (with the limit's text when there is one) and closes it for an
// expired one or a limit of 0; delayed, other and malformed offers change
// nothing; "В банк" leads to the bank, once; the title stands on top and
// "В банк" left of "Продолжить".
#include "modules/notifications/GameScreenTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/offers/OfferWindow.h"
#include "gui/windows/trade/GUIBank.h"
#include "messages/records/UserInfoParts.h"
#include "support/AmfValues.h"
#include "support/ScreenOrder.h"

#include <boost/optional.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::object;

class OfferWindowTest : public offerstest::GameScreenTest {
protected:
    void SetUp() override {
        offerstest::GameScreenTest::SetUp();
        if (IsSkipped()) return;
        offer = slots().offerWindow.get();
        ASSERT_TRUE(offer);
    }
    void TearDown() override {
        if (offer) offer->close();
        offerstest::GameScreenTest::TearDown();
    }
    void offerBonus(int bonus, double expire, boost::optional<int> limit, bool delay = false) {
        core::Amf record =
            limit ? object({{"bonus", bonus}, {"expireTime", expire}, {"limit", *limit}})
                  : object({{"bonus", bonus}, {"expireTime", expire}});
        raise(227, {{"moneyBonus", MoneyBonus(record)}, {"delay", delay}});
        drain();
    }

    Modules::Bonus::OfferWindow* offer = nullptr;
};

TEST_F(OfferWindowTest, ARunningOfferOpensWithItsLimitAndAnEndedOneCloses) {
    offerBonus(100, now() + 3600, boost::none);
    ASSERT_TRUE(offer->isOpen());
    EXPECT_EQ(offer->getText(),
              "На время действия спецпредложения при покупке реалов их количество УДВАИВАЕТСЯ.");
    EXPECT_TRUE(offer->getIsModal());

    offer->close();
    offerBonus(100, now() + 3600, 500);
    ASSERT_TRUE(offer->isOpen());
    std::string const& text = offer->getText();
    auto const first = text.find("{real 500}");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("{real 500}", first + 1), std::string::npos) << "both amounts";

    offerBonus(50, now() - 10, boost::none);
    EXPECT_TRUE(offer->isOpen()) << "another bonus changes nothing";
    raise(227, {{"delay", false}});
    EXPECT_TRUE(offer->isOpen()) << "no offer in the payload: dropped";
    // A delayed offer is the daily window's to hold back (it closes this one).
    offerBonus(100, now() - 10, boost::none, true);
    EXPECT_EQ(offer->getLimit().value_or(-1), 500) << "ignored here";

    offerBonus(100, now(), boost::none);
    EXPECT_FALSE(offer->isOpen()) << "expired: the test is strict";
    offerBonus(100, now() + 3600, 500);
    offerBonus(100, now() + 3600, 0);
    EXPECT_FALSE(offer->isOpen()) << "a limit of 0";
    EXPECT_FALSE(offer->getLimit()) << "forgotten";
}

// Top to bottom the title, the text, the line and the buttons; "В банк"
// left of "Продолжить".
TEST_F(OfferWindowTest, TheTitleStandsOnTopAndTheBankButtonLeft) {
    offerBonus(100, now() + 3600, boost::none);
    ASSERT_TRUE(offer->isOpen());
    std::vector<GUIWidget*> parts = testing_support::topToBottom(*offer->getMainFrame());
    std::erase_if(parts, [](GUIWidget* part) { return part->getIsPined(); }); // the decor
    ASSERT_EQ(parts.size(), 4u);
    auto const* title = dynamic_cast<GUILabel const*>(parts[0]);
    ASSERT_NE(title, nullptr) << "the title on top";
    EXPECT_EQ(title->getString(), "Уникальная возможность обогатиться!");
    auto const* text = dynamic_cast<GUIFrame const*>(parts[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(std::any_of(
        text->getWidgets().begin(), text->getWidgets().end(),
        [](auto const& child) { return dynamic_cast<GUICustomRichTextView*>(child.get()); }))
        << "the offer's text under it";
    EXPECT_TRUE(dynamic_cast<GUISeparator*>(parts[2]));
    GUIFrame* const row = offer->getBankButton()->getParentFrame();
    EXPECT_EQ(parts[3], row) << "the buttons at the bottom";

    std::vector<GUIWidget*> const buttons = testing_support::leftToRight(*row);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0], offer->getBankButton().get());
    EXPECT_EQ(buttons[2], offer->getContinueButton().get());
}

TEST_F(OfferWindowTest, TheBankButtonClosesTheOfferAndOpensTheBankOnce) {
    offerBonus(100, now() + 3600, boost::none);
    ASSERT_TRUE(offer->isOpen());
    auto const bank = offer->getBankButton();
    offer->onWidgetAction(bank.get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(bank->getIsEnabled()) << "a second press does nothing";
    drain();
    EXPECT_FALSE(offer->isOpen());
    ASSERT_TRUE(slots().bank);
    EXPECT_TRUE(slots().bank->isOpen());
    slots().bank->close();

    offerBonus(100, now() + 3600, boost::none);
    ASSERT_TRUE(offer->isOpen());
    EXPECT_TRUE(offer->getBankButton()->getIsEnabled()) << "rebuilt at every opening";
    offer->onWidgetAction(offer->getContinueButton().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_FALSE(offer->isOpen());
    EXPECT_FALSE(slots().bank->isOpen());
}

} // namespace
