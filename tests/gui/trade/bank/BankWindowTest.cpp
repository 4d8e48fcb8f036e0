// The bank window against the platform store stand-in in a real JVM and a
// game server peer on loopback: the captions of a store not ready, the tabs
// of a ready one and the restore it asks for, fresh pages at each opening
// and the number pad closed with the window; the purchase page's offers in
// their order with the enlarged tile and the banner, fallback and localized
// prices, buying through the store and its refusal, and the bonus badges
// (the icon, then the amount) that leave the frame after the bonus ends.
#include "gui/trade/bank/BankTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/trade/GUIBank.h"
#include "gui/windows/trade/bank/GUIBankCollection.h"
#include "gui/windows/trade/bank/GUIPayment.h"
#include "support/HeardEvents.h"
#include "support/ScreenOrder.h"

#include <string>
#include <vector>

namespace {

using namespace banktest;

// Every widget of that kind under `root`, depth first in child order.
template <class T> void collect(GUIWidget& root, std::vector<T*>& out) {
    // The root itself is tested before its children, so a match at the top counts too and a parent
    // lands in `out` ahead of what it holds.
    if (auto* self = dynamic_cast<T*>(&root)) out.push_back(self);
    // Only a GUIFrame has children to walk, so any other widget ends the recursion. A match that
    // is itself a frame is still searched for further matches inside it.
    if (auto* frame = dynamic_cast<GUIFrame*>(&root))
        for (auto const& child : frame->getWidgets()) collect(*child, out);
}
// T appears only in the result type, so a caller has to name it, as in
// `all<GUIRichTextView>(button)`. The pointers own nothing and hold only while the widget tree
// lives.
template <class T> std::vector<T*> all(GUIWidget& root) {
    std::vector<T*> out;
    collect(root, out);
    return out;
}

class BankWindowTest : public BankTest {
protected:
    // Needs an open bank: after a close the window's sheet pointer is null. Each opening builds
    // another sheet, so the helpers below go through this call every time instead of keeping a
    // sheet.
    GUIPropertySheet& sheet() { return *bank->getPropertySheet(); }
    std::vector<std::string> tabs() {
        std::vector<std::string> out;
        for (int i = 0; i < sheet().getPagesCount(); ++i)
            out.push_back(sheet().getPageByIndex(i)->getTitle());
        return out;
    }
    // Works only while the purchase page is the current one, as it is right after an opening. The
    // function returns a reference, so it cannot use ASSERT_TRUE, which needs a void function.
    GUIPayments& payments() {
        auto* page = dynamic_cast<GUIPayPage*>(sheet().getCurrentPage().get());
        EXPECT_TRUE(page && page->getPayments());
        return *page->getPayments();
    }
    // The tiles in the page's order.
    std::vector<GUIPayment*> tiles() {
        // The same child list also holds the banner's column, which is a frame but no GUIPayment;
        // the cast leaves it out, so an index here counts tiles only.
        std::vector<GUIPayment*> out;
        for (auto const& child : payments().getWidgets())
            if (auto* tile = dynamic_cast<GUIPayment*>(child.get())) out.push_back(tile);
        return out;
    }
    static std::string shownText(GUIPayment& tile) {
        auto texts = all<GUIRichTextView>(*tile.getBuyButton());
        return texts.empty() ? std::string() : texts.front()->getText();
    }
    // Builds nine offers of which the order test expects only four on the page: a.big, d.mid,
    // c.mid and b.small. The amounts 90000, 80000 and 70000 of e.web, f.game and i.action exceed
    // the 10000 of a.big, so one let in by mistake would show up at the head of the list.
    void setUpOffers() {
        setOffers({offer("b.small", 1000, 99), offer("a.big", 10000, 199),
                   offer("c.mid", 5000, 105), offer("d.mid", 5000, 150),
                   offer("e.web", 90000, 100, storetest::kReal, 1),
                   offer("f.game", 80000, 100, storetest::kGame), offer("g.pictures", 0, 0, 0),
                   offer("h.pictures", 0, 0, 0)});
        core::Amf action = offer("i.action", 70000, 100);
        action["npcAction"] = 3;
        core::Amf table = object({});
        // The table given to setPayments is built anew, so the offers set above are copied into it
        // field by field; without the copy it would hold i.action alone.
        for (auto const& [id, payment] : World::sharedInstance().getPayments())
            table[id] = object({{"bundleId", payment.get<"bundleId">()},
                                {"amount", payment.get<"amount">()},
                                {"price", payment.get<"price">()},
                                {"moneyType", payment.get<"moneyType">()},
                                {"platform", payment.get<"platform">()},
                                {"imageBg", payment.get<"imageBg">()}});
        table["i.action"] = action;
        World::sharedInstance().setPayments(AmfMap<Payment>(table));
        // This is where the 3 of the enlarged tile's multiplier comes from, seen as a.big×3 in the
        // order test.
        setSetting("mulHugeMobileIAP", 3);
    }
};

TEST_F(BankWindowTest, TheCaptionSaysWhyTheBankIsClosedAndAReadyStoreGivesItsTabs) {
    struct Case {
        int state;
        bool loanPage;
        std::string caption;
        std::vector<std::string> tabs;
    };
    std::vector<std::string> const three = {"Покупка", "Коллекции", "Обмен"};
    for (Case const& c :
         {Case{0, false, "Банк временно не доступен, повторите попытку позже", {}},
          Case{2, false, "Банк не доступен!", {}}, Case{1, false, "Покупка реалов", three},
          Case{1, true, "Покупка реалов", {"Покупка", "Коллекции", "Обмен", "Кредит"}}}) {
        SCOPED_TRACE(c.state);
        // Store and billing start over in each case. Both cases of state 1 expect exactly one
        // restore, so a count or a store carried over from the case before would spoil the second.
        MorvikStore::purgeInstance();
        billing::reset();
        setSetting("showLoanPageOnMobile", c.loanPage);
        // In the case of state 0 nothing reports to the store, so the bank meets it just as it is
        // after the purge.
        if (c.state != 0) readyStore(c.state);
        openBank();
        ASSERT_TRUE(bank->getPropertySheet());
        EXPECT_EQ(bank->getTitleLabel()->getString(), c.caption);
        EXPECT_EQ(tabs(), c.tabs);
        EXPECT_EQ(billing::calls("restorePurchases"), c.state == 1 ? 1 : 0);
        bank->close();
        drain();
        EXPECT_FALSE(bank->getPropertySheet());
        EXPECT_FALSE(bank->getTitleLabel());
    }
}

TEST_F(BankWindowTest, EachOpeningBuildsFreshPagesAndClosingClosesTheNumberPad) {
    readyStore();
    openBank();
    auto const first = bank->getPropertySheet();
    // Held weakly so that the test itself does not keep the old page alive past the close.
    std::weak_ptr<GUIPropertyPage> const firstPage = first->getCurrentPage();
    // Listening has to begin before the close, as the event is raised by it.
    testing_support::HeardEvents heard({EvtCloseModule});
    bank->close();
    heard.drain();
    ASSERT_TRUE(heard.payloadOf(EvtCloseModule));
    EXPECT_EQ(getEventData<std::string>(*heard.payloadOf(EvtCloseModule), "module", ""), "numpad");
    openBank();
    EXPECT_NE(bank->getPropertySheet(), first);
    // If the old page is gone, lock() gives null and the check then asks only that the new sheet
    // has a current page.
    EXPECT_NE(bank->getPropertySheet()->getCurrentPage(), firstPage.lock());
}

TEST_F(BankWindowTest, OffersShowTheEnlargedTileThenAmountsDownwardThenTheBanner) {
    setUpOffers();
    readyStore();
    openBank();
    std::vector<std::string> order;
    // The multiplier is part of each entry because the largest offer appears twice, once enlarged
    // and once plain, and its bundle id alone could not tell the two tiles apart.
    for (GUIPayment* tile : tiles())
        order.push_back(tile->getPayment().get<"bundleId">() + "×" +
                        std::to_string(tile->getMultiplier()));
    // Equal amounts keep their name order in the sort, so they read backwards.
    EXPECT_EQ(order,
              (std::vector<std::string>{"a.big×3", "a.big×1", "d.mid×1", "c.mid×1", "b.small×1"}));
    // The enlarged tile takes the pictures of the last offer of no money type.
    EXPECT_EQ(tiles()[0]->getPayment().get<"imageBg">(), "static/data/gui/bank/h.pictures.png");
    // The banner sits in a column of its own behind the last tile, so it is reached through the
    // raw child list, which `tiles()` filters.
    auto const& children = payments().getWidgets();
    ASSERT_FALSE(children.empty());
    auto* column = dynamic_cast<GUIFrame*>(children.back().get());
    ASSERT_TRUE(column && !dynamic_cast<GUIPayment*>(column));
    ASSERT_EQ(column->getWidgetCount(), 1);
    auto* banner = dynamic_cast<GUIBankCollection*>(column->getWidget(0).get());
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->getIsVisible()) << "no bonus runs";

    // The enlarged tile shows the one bundle that its purchase buys.
    EXPECT_EQ(shownText(*tiles()[0]), "Купить {real 10000, 1}  за " + RichText::escape("$1,99"));
    // Tile 3 is c.mid with the price 105, which must read 1,05: the hundredths keep their leading
    // zero. The expected price is escaped because the tile escapes it as well.
    EXPECT_EQ(shownText(*tiles()[3]), "Купить {real 5000, 1}  за " + RichText::escape("$1,05"));
}

TEST_F(BankWindowTest, TheEnlargedTileShowsTheBundleItBuysWithItsBonus) {
    setOffers({offer("a.big", 10000, 199)});
    setSetting("mulHugeMobileIAP", 3);
    setBonus(50, kNow + 60);
    readyStore();
    openBank();
    ASSERT_EQ(tiles().size(), 2u);
    GUIPayment& huge = *tiles()[0];
    ASSERT_EQ(huge.getMultiplier(), 3);
    // Both tiles read 10000 and not 30000: the multiplier 3 changes neither the text nor what is
    // bought, as the purchase below still asks for a.big once.
    EXPECT_EQ(shownText(huge), shownText(*tiles()[1]));
    EXPECT_EQ(shownText(huge), "Купить {real 10000, 1}  за " + RichText::escape("$1,99"));
    ASSERT_TRUE(huge.getBonusShown());
    EXPECT_EQ(huge.getBonusLabel()->getString(), "50");
    billing::answer("buyItem", true);
    huge.onWidgetAction(huge.getBuyButton().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(billing::lastArg("buyItem"), std::string("a.big"));
}

TEST_F(BankWindowTest, WithoutOffersTheBannerColumnTakesTheTileSize) {
    setSetting("mulHugeMobileIAP", 3);
    readyStore();
    openBank();
    EXPECT_TRUE(tiles().empty());
    // The enlarged tile is switched on by the setting, yet with no offer to enlarge it stays away
    // too. The column is left without a tile to take its measures from, so its height and the
    // card's width are checked against fixed numbers.
    ASSERT_EQ(payments().getWidgetCount(), 1);
    auto* column = dynamic_cast<GUIFrame*>(payments().getWidget(0).get());
    ASSERT_TRUE(column);
    EXPECT_EQ(column->getHeight(), int(XY(508)));
    auto* card = dynamic_cast<GUIBankCollection*>(column->getWidget(0).get());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getWidth(), int(XY(540)));
}

TEST_F(BankWindowTest, AStorePriceReplacesTheFallbackAndGoesInEscaped) {
    setOffers({offer("gems", 1000, 199)});
    readyStore();
    openBank();
    ASSERT_EQ(tiles().size(), 1u);
    EXPECT_EQ(shownText(*tiles()[0]), "Купить {real 1000, 1}  за " + RichText::escape("$1,99"));
    // The platform's text cannot open a tag of its own.
    billing::reportPrice("gems", "{money 5} 1,99 €");
    // The reported price reaches the open page through this event, and drain() lets it be handled
    // before the text is read again.
    Model::sharedInstance()->scheduleEvent(EvtProductInfo, {{"success", true}});
    drain();
    EXPECT_EQ(shownText(*tiles()[0]),
              "Купить {real 1000, 1}  за " + RichText::escape("{money 5} 1,99 €"));
    // The comparison above escapes the expected text with the same function, so it would also pass
    // if escaping did nothing. This line checks by itself that no tag is left.
    EXPECT_EQ(shownText(*tiles()[0]).find("{money"), std::string::npos);
}

TEST_F(BankWindowTest, ATileBuysItsBundleThroughTheStoreAndARefusalShowsTheAlert) {
    setUpOffers();
    readyStore();
    openBank();
    GUIPayment& huge = *tiles()[0];
    billing::answer("buyItem", true);
    huge.onWidgetAction(huge.getBuyButton().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(billing::calls("buyItem"), 1);
    EXPECT_EQ(billing::lastArg("buyItem"), std::string("a.big"));
    EXPECT_TRUE(screen->alerts.empty());

    billing::answer("buyItem", false);
    GUIPayment& small = *tiles().back();
    // The background button buys just like the buy button. The last tile has the smallest amount,
    // hence b.small.
    small.onWidgetAction(small.getBackgroundButton().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(billing::lastArg("buyItem"), std::string("b.small"));
    // One alert in all means that it came from the refusal, as the accepted purchase left the list
    // empty.
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Банк");
    EXPECT_EQ(screen->alerts[0].text, "Невозможно осуществить покупку");
    EXPECT_TRUE(screen->alerts[0].closable);
    EXPECT_TRUE(screen->alerts[0].buttons.empty());
}

TEST_F(BankWindowTest, BonusBadgesShowTheBonusAmountAndLeaveTheFrameAfterTheBonusEnds) {
    struct Case {
        int limit;
        std::string text;
    };
    setOffers({offer("a.big", 10000, 199)});
    readyStore();
    // Both texts fit 50 percent of an amount in hundredths, which a limit other than 0 caps: half
    // of 10000 is 50 whole reals, half of 2000 is 10.
    for (Case const& c : {Case{0, "50"}, Case{2000, "10"}}) {
        SCOPED_TRACE(c.limit);
        // The case before left the clock at kNow + 61, where the bonus set next would already be
        // over.
        clock = kNow;
        setBonus(50, kNow + 60, c.limit);
        openBank();
        ASSERT_EQ(tiles().size(), 1u);
        GUIPayment& tile = *tiles()[0];
        ASSERT_TRUE(tile.getBonusShown());
        EXPECT_EQ(tile.getBonusLabel()->getString(), c.text);
        // On the badge the real-money icon, then the amount right of it.
        GUIFrame* row = tile.getBonusLabel()->getParentFrame();
        ASSERT_TRUE(row);
        std::vector<GUIWidget*> const shown = testing_support::leftToRight(*row);
        ASSERT_EQ(shown.size(), 2u);
        auto* icon = dynamic_cast<GUISprite*>(shown[0]);
        ASSERT_TRUE(icon) << "the icon stands first";
        EXPECT_GT(icon->getWidth(), 0);
        EXPECT_EQ(shown[1], tile.getBonusLabel().get());
        // The cast to a reference throws if the last child is no frame, so a wrong layout ends the
        // test here instead of passing a null on.
        auto* card = dynamic_cast<GUIBankCollection*>(
            dynamic_cast<GUIFrame&>(*payments().getWidgets().back()).getWidget(0).get());
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->getIsVisible());
        // The banner names the percentage, so it stays plus50 in the second case too, where the
        // limit cuts the badge to 10.
        EXPECT_EQ(card->getBannerPictureName(), "static/data/gui/bank/plus50.png");

        // One second past the end at kNow + 60. The window stays open, so the same tile and card
        // must drop their bonus without being rebuilt.
        clock = kNow + 61;
        step();
        EXPECT_FALSE(tile.getBonusShown());
        EXPECT_FALSE(card->getIsVisible());
        bank->close();
        drain();
    }
}

} // namespace
