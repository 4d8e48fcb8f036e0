// The bank's pages in the window against a game server peer on loopback:
// the collection cards (status, exchange, the bonus that blocks it, the
// banner's countdown text and its end), the exchange page (game money for
// the entry, the arrows' caps, what is sent), the credit page (its boxes by
// loan and limit, the punishment and short-of-reals alerts) and the
// transactions page's lines.
#include "gui/trade/bank/BankTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/minigames/GUICollectionItems.h"
#include "gui/windows/trade/GUIBank.h"
#include "gui/windows/trade/bank/GUIBankCollection.h"
#include "gui/windows/trade/bank/GUICreditPage.h"
#include "gui/windows/trade/bank/GUIExchangePage.h"
#include "gui/windows/trade/bank/GUITransactionPage.h"
#include "messages/records/NoticeEvents.h"
#include "support/HeardEvents.h"

#include <string>
#include <vector>

namespace {

using namespace banktest;

// Raw event number that the first test schedules with an `itemId` and `itemTplId` payload, to tell
// an open card that something it counted has left the bag.
constexpr Evt kItemRemoved = static_cast<Evt>(145);

// Adds to the bank fixture the steps these page tests share: opening a page by its index, finding
// the collection cards in its widget tree, and handing pushes straight to a page's handler.
// Results are read in two places, the alerts kept by the recording screen and the commands that
// reached the loopback peer.
class BankPagesTest : public BankTest {
protected:
    void SetUp() override {
        BankTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // here before the store is touched.
        if (IsSkipped()) return;
        // Set before any test opens the bank, since the credit tests expect the loan page at index
        // 3.
        setSetting("showLoanPageOnMobile", true);
        readyStore();
    }
    // The bank opened on its page of that index.
    template <class Page> Page& openPage(int index) {
        // Pages are looked up only after openBank() has opened the window, drained events and run
        // a step. The index is the position in the property sheet: 1 collections, 2 exchange, 3
        // credit, as used below.
        openBank();
        auto page = bank->getPropertySheet()->getPageByIndex(index);
        bank->getPropertySheet()->selectPage(page);
        // The index and the type must agree. EXPECT is used since gtest's ASSERT macros cannot
        // stand in a function that returns a value. The reference is borrowed from the sheet, so
        // tests fetch a new one after closing and reopening the bank.
        auto* typed = dynamic_cast<Page*>(page.get());
        EXPECT_TRUE(typed);
        return *typed;
    }
    // Opens the collections page and returns its cards in widget tree order, which is why tests
    // can take found[0] as the discount card and found[1] as the bonus card. The pointers do not
    // own the cards; call this again after reopening the bank.
    std::vector<GUIBankCollection*> cards() {
        openPage<GUICollectionsPage>(1);
        std::vector<GUIBankCollection*> out;
        collect(*bank->getPropertySheet()->getCurrentPage(), out);
        return out;
    }
    // Walks depth first, parent before children, and goes on into a card's own children as well. A
    // widget that is not a GUIFrame ends its branch.
    static void collect(GUIWidget& root, std::vector<GUIBankCollection*>& out) {
        if (auto* card = dynamic_cast<GUIBankCollection*>(&root)) out.push_back(card);
        if (auto* frame = dynamic_cast<GUIFrame*>(&root))
            for (auto const& child : frame->getWidgets()) collect(*child, out);
    }
    // Calls the page's handler directly and so bypasses the button's enabled state. A push on a
    // disabled button therefore still reaches the page, which lets tests prove that the handler
    // itself refuses. Arrows are told apart by the tag alone, so their sender may be null.
    static void push(GUIWidget& page, GUIWidget* sender, int tag = 0) {
        page.onWidgetAction(sender, tag, EvtWidgetPush, {});
    }
    // Lists each alert the screen holds as "title: text", oldest first. Nothing is cleared between
    // calls, so comparing with a one-element list also proves that no other alert came earlier in
    // the test.
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> out;
        for (auto const& alert : screen->alerts) out.push_back(alert.title + ": " + alert.text);
        return out;
    }
    // The exchange pushed while a bonus runs: the alert, and nothing sent.
    void expectTheExchangeRefusedForTheBonus(GUIBankCollection& card) {
        push(card, card.getExchangeButton().get());
        EXPECT_EQ(alertTexts(), (std::vector<std::string>{
                                    "Коллекция: Невозможно собрать коллекцию, время действия "
                                    "текущего бонуса не истекло"}));
        // A command needs time to reach the peer, so its absence means something only after the
        // network has run for a while.
        network_test::runFor(std::chrono::milliseconds(100));
        EXPECT_TRUE(sent("exchangeCollection").empty());
    }
    // Builds one item record. The place is a map with a single key, for example {"bag": 1}, not a
    // plain string.
    static core::Amf held(std::string const& id, int itemTplId, std::string const& place) {
        return object({{"id", id}, {"itemTplId", itemTplId}, {"place", object({{place, 1}})}});
    }
};

TEST_F(BankPagesTest, ACompleteCollectionIsExchangedAndLosingAnItemDisablesIt) {
    // The two items lie in different places, "bag" and "collections", and both count towards
    // collection 30.
    setBag({held("i1", 501, "bag"), held("i2", 502, "collections")});
    auto found = cards();
    ASSERT_EQ(found.size(), 2u);
    GUIBankCollection& discount = *found[0];
    EXPECT_EQ(discount.getCollectionId(), 30) << "the discount card stands first";
    EXPECT_EQ(discount.getHeadingLabel()->getString(), "Коллекция\"Скидка\"");
    EXPECT_TRUE(discount.isComplete());
    EXPECT_EQ(discount.getStatusLabel()->getString(), "Можно собрать коллекцию");
    EXPECT_TRUE(discount.getExchangeButton()->getIsEnabled());
    EXPECT_EQ(discount.getDescriptionLabel()->getString(), "Скидка на реалы");
    // Collection 31 needs item 503, which is not held.
    EXPECT_FALSE(found[1]->isComplete());

    // Listening starts before the push, so the event raised by the handler cannot be missed;
    // drain() then delivers it.
    testing_support::HeardEvents heard({168});
    push(discount, discount.getExchangeButton().get());
    heard.drain();
    ASSERT_TRUE(heard.payloadOf(168));
    EXPECT_EQ(getEventData<int>(*heard.payloadOf(168), "collectionId", 0), 30);
    // The same push must also reach the server, carrying the collection's id and not its position
    // on the page.
    auto const exchanges = await("exchangeCollection");
    EXPECT_EQ(static_cast<int>(exchanges[0]["id"]), 30);

    // Item i2 is taken out before the event is scheduled, so a card that counts again on the event
    // finds only 501 and turns incomplete.
    setBag({held("i1", 501, "bag")});
    Model::sharedInstance()->scheduleEvent(kItemRemoved,
                                           {{"itemId", std::string("i2")}, {"itemTplId", 502}});
    drain();
    EXPECT_FALSE(discount.isComplete());
    EXPECT_EQ(discount.getStatusLabel()->getString(), "Недостаточно элементов");
    EXPECT_EQ(discount.getStatusLabel()->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_FALSE(discount.getExchangeButton()->getIsEnabled());
    // This push goes round the disabled button. The count of 1 below is the exchange sent earlier,
    // so the handler added none.
    push(discount, discount.getExchangeButton().get());
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent("exchangeCollection").size(), 1u);
}

TEST_F(BankPagesTest, WhileABonusRunsTheDiscountCardCountsItDownAndRefusesTheExchange) {
    setBag({held("i1", 501, "bag"), held("i2", 502, "bag")});
    // The bonus has 59 * 60 + 59 = 3599 seconds left, shown as 59м59с. Its 20 percent of the 50000
    // limit gives the 10000 in the banner.
    setBonus(20, kNow + 59 * 60 + 59, 50000);
    auto found = cards();
    ASSERT_EQ(found.size(), 2u);
    GUIBankCollection& discount = *found[0];
    EXPECT_TRUE(discount.isActive());
    EXPECT_TRUE(discount.getBannerFrame()->getIsVisible());
    EXPECT_FALSE(discount.getHeadingLabel()->getIsVisible());
    EXPECT_FALSE(found[1]->isActive()) << "the bonus card has no banner";

    step();
    std::string const first = discount.getBannerText()->getText();
    EXPECT_EQ(first, "Максимальный бонус {real 10000} будет действовать в течении 59м59с");
    // Half a second leaves 3598.5 seconds, but the text must stay as it was. The next half
    // completes the second, and 3598 seconds read 59м58с.
    clock += 0.5;
    step();
    EXPECT_EQ(discount.getBannerText()->getText(), first) << "once a second, not every frame";
    clock += 0.5;
    step(30);
    EXPECT_EQ(discount.getBannerText()->getText(),
              "Максимальный бонус {real 10000} будет действовать в течении 59м58с");

    expectTheExchangeRefusedForTheBonus(discount);

    // Its end brings the normal face back with the status counted again.
    clock = kNow + 3600;
    // The clock now stands one second past the expiry at kNow + 3599. No event is scheduled: the
    // step alone has to notice the end. Both items are still in the bag, so the status returns to
    // complete.
    step();
    EXPECT_FALSE(discount.isActive());
    EXPECT_FALSE(discount.getBannerFrame()->getIsVisible());
    EXPECT_TRUE(discount.getHeadingLabel()->getIsVisible());
    EXPECT_EQ(discount.getStatusLabel()->getString(), "Можно собрать коллекцию");
}

TEST_F(BankPagesTest, NeitherAnEmptyCollectionNorOneUnderAnUncappedBonusIsExchanged) {
    // A discount collection without items: nothing to gather, nothing to send.
    World::sharedInstance().setCollections(AmfLongMap<Template::Collection>(
        object({{"30", object({{"id", 30}, {"title", "Скидка"}, {"items", object({})}})}})));
    // The table holds only collection 30, so a single card is built although the payment settings
    // still name 31 for the bonus.
    auto found = cards();
    ASSERT_EQ(found.size(), 1u);
    GUIBankCollection& empty = *found[0];
    EXPECT_FALSE(empty.isComplete());
    EXPECT_EQ(empty.getStatusLabel()->getString(), "Недостаточно элементов");
    EXPECT_FALSE(empty.getExchangeButton()->getIsEnabled());
    // Nothing is checked right after this push. The helper at the end of the test covers it,
    // because it expects exactly one alert and no exchange command over the whole test.
    push(empty, empty.getExchangeButton().get());
    // The window is closed before the table changes, and cards() opens it again below. The
    // reference to the empty card must not be used after that.
    bank->close();
    drain();

    // A complete one while a bonus without a cap (limit 0) runs: the alert instead.
    World::sharedInstance().setCollections(AmfLongMap<Template::Collection>(object(
        {{"30", object({{"id", 30}, {"title", "Скидка"}, {"items", object({{"a", 501}})}})}})));
    setBag({held("i1", 501, "bag")});
    // With limit 0 there is no sum to take 20 percent of, yet the bonus still counts as running
    // for its 600 seconds and blocks the exchange.
    setBonus(20, kNow + 600, 0);
    found = cards();
    ASSERT_EQ(found.size(), 1u);
    GUIBankCollection& discount = *found[0];
    EXPECT_TRUE(discount.isActive()) << "the banner face while the bonus runs";
    expectTheExchangeRefusedForTheBonus(discount);
}

TEST_F(BankPagesTest, TheChestOfTheBonusCardOpensItsItemInfoOnlyWhenItHasOne) {
    auto found = cards();
    ASSERT_EQ(found.size(), 2u);
    GUIBankCollection& bonus = *found[1];
    ASSERT_TRUE(bonus.getChestButton());
    // The chest is recognised by its tag, and the info opened must carry 900, the `bonusItemTplId`
    // set by the fixture.
    push(bonus, bonus.getChestButton().get(), GUIBankCollection::kChestTag);
    ASSERT_EQ(gui->getOpenedItemInfos().size(), 1u);
    EXPECT_EQ(getEventData<int>(gui->getOpenedItemInfos()[0], "itemTplId", 0), 900);
    // Without a chest template the chest still shows and does nothing.
    bank->close();
    // This replaces the payment settings whole. The discount collection goes along with the
    // chest's template, so only the bonus card is left.
    setPaymentSettings(object({{"bonusCollection", 31}}));
    auto again = cards();
    ASSERT_EQ(again.size(), 1u);
    ASSERT_TRUE(again[0]->getChestButton());
    push(*again[0], again[0]->getChestButton().get(), GUIBankCollection::kChestTag);
    // The list of opened infos keeps growing, so a size still at 1 means the second push opened
    // nothing.
    EXPECT_EQ(gui->getOpenedItemInfos().size(), 1u);
}

TEST_F(BankPagesTest, TheExchangeShowsTheGameMoneyAndSendsTheEntry) {
    setReals(1000);
    auto& page = openPage<GUIExchangePage>(2);
    EXPECT_EQ(page.getHaveMoney()->getReal(), 1000);
    // The entry is written directly, so the numpad handler has to be called by hand to work out
    // the result. One real gives 100 of game money: 250 become 25000, which is 2 gold of 10000 and
    // 50 silver of 100.
    page.getGiveMoney()->setReal(250);
    page.onActionNumpad();
    EXPECT_EQ(page.getResultMoney()->getMoney(), 25000);
    EXPECT_EQ(page.getResultMoney()->getPartText(GUIMoney::Gold), "2");
    EXPECT_EQ(page.getResultMoney()->getPartText(GUIMoney::Silver), "50");

    push(page, page.getExchangeButton().get());
    auto const exchanges = await("exchange");
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(static_cast<int>(exchanges[0]["amount"]), 250);
    // Sending clears the entry and its result, and that makes the second push below an empty one.
    EXPECT_EQ(page.getGiveMoney()->getReal(), 0);
    EXPECT_EQ(page.getResultMoney()->getMoney(), 0);

    // An empty entry sends nothing.
    push(page, page.getExchangeButton().get());
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent("exchange").size(), 1u);

    // setReals() writes the field without telling anyone, so the open page shows the new stock
    // only once the user event is delivered.
    setReals(400);
    Model::sharedInstance()->scheduleEvent(EvtUserChanged, {});
    drain();
    EXPECT_EQ(page.getHaveMoney()->getReal(), 400);
}

TEST_F(BankPagesTest, TheArrowsStepByARealWithinZeroAndTheStock) {
    setReals(50);
    auto& page = openPage<GUIExchangePage>(2);
    // Left to right: the minus, the amount, the plus (a box filled by
    // growing orders laid them the other way round).
    std::vector<int> shown;
    // Records the order of the row as numbers: the amount field becomes 0 and each arrow its
    // event, which equals the tag its pushes carry.
    for (auto const& child : page.getGiveMoney()->getParentFrame()->getWidgets())
        shown.push_back(child == page.getGiveMoney() ? 0 : child->getEvent());
    EXPECT_EQ(shown, (std::vector<int>{GUIExchangePage::kMinusTag, 0, GUIExchangePage::kPlusTag}));
    // One push from 0 lands on 50, the whole stock, so here the cap decides the amount. The result
    // follows without a numpad call: 50 * 100 = 5000.
    push(page, nullptr, GUIExchangePage::kPlusTag);
    EXPECT_EQ(page.getGiveMoney()->getReal(), 50);
    EXPECT_EQ(page.getResultMoney()->getMoney(), 5000);
    push(page, nullptr, GUIExchangePage::kMinusTag);
    EXPECT_EQ(page.getGiveMoney()->getReal(), 0);
}

TEST_F(BankPagesTest, TheCreditBoxesFollowTheLoanAndItsLimit) {
    auto& impl = World::sharedInstance().user().getImpl();
    // One row sets the loan and the limits, then names what the page must show. `take` and `repay`
    // say which boxes are open, and `entry` is the amount filled in for a new loan. Texts of a
    // closed box are left empty and are not compared.
    struct Case {
        int amount, max, maxLoan;
        bool take, repay;
        std::string caption, limit, due;
        int entry;
    };
    // Without a loan, `maxLoan` is the limit: 0 closes both boxes, 50000 opens the taking one.
    // With a loan, the rest of `max` counts: 50000 - 20000 = 30000 can still be taken, while 50000
    // of 50000 leaves only repayment.
    for (Case const& c : {
             Case{0, 0, 0, false, false, "Вы не можете взять кредит", "", "", 0},
             Case{0, 0, 50000, true, false,
                  "Информация по кредиту:", "Максимальная сумма: {real 50000}", "", 50000},
             Case{20000, 50000, 0, true, true, "Информация по кредиту:",
                  "Максимальная сумма: {real 30000}", "Сумма к оплате: {real 20000}", 30000},
             Case{50000, 50000, 0, false, true, "Информация по кредиту:", "",
                  "Сумма к оплате: {real 50000}", 0},
         }) {
        SCOPED_TRACE(c.amount);
        // The loan is written before the page is opened, so that the page fills itself from it.
        // The term of 9000 seconds is 2 hours 30 minutes.
        impl.loan =
            Loan(object({{"amount", c.amount}, {"max", c.max}, {"expireTime", kNow + 9000}}));
        impl.maxLoan = c.maxLoan;
        auto& page = openPage<GUICreditPage>(3);
        EXPECT_EQ(bank->getTitleLabel()->getString(), c.caption);
        EXPECT_EQ(page.getTakeFrame()->isOpen(), c.take);
        EXPECT_EQ(page.getRepayFrame()->isOpen(), c.repay);
        if (c.take) {
            EXPECT_EQ(page.getTakeLimitText()->getText(), c.limit);
            EXPECT_EQ(page.getLoanAmount()->getReal(), c.entry);
        }
        if (c.repay) {
            EXPECT_EQ(page.getRepayAmountText()->getText(), c.due);
            EXPECT_EQ(page.getRepayDueText()->getText(), "Срок погашения: 2 ч. 30 мин.");
        }
        // Only the 20000 row has both boxes open. There a further loan must show the term of the
        // running one.
        if (c.take && c.repay) {
            EXPECT_EQ(page.getTakeTermText()->getText(), "На период: 2 ч. 30 мин.")
                << "the same time left";
        }
        // Each row needs a freshly opened page, so the window is closed and its events drained
        // before the next loan is written.
        bank->close();
        drain();
    }
}

TEST_F(BankPagesTest, TakingALoanIsRefusedWhilePunishedAndRepayingNeedsTheReals) {
    auto& impl = World::sharedInstance().user().getImpl();
    impl.loan = Loan(object({{"amount", 20000}, {"max", 50000}, {"expireTime", kNow + 7200}}));
    // One punishment record is enough to block a new loan; the test gives it nothing but an id.
    impl.punishments = AmfLongMap<PunishmentTpl>(object({{"1", object({{"id", 1}})}}));
    auto& page = openPage<GUICreditPage>(3);
    push(page, page.getTakeButton().get());
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{
                                "Кредит: Невозможно выполнить данное действие, на Вас наложено "
                                "наказание"}));
    // One real short of the 20000 owed. The punishment is still in force, yet the alert is about
    // the reals, so it is not what stops a repayment.
    setReals(19999);
    push(page, page.getRepayButton().get());
    EXPECT_EQ(alertTexts().back(), "Кредит: У Вас не хватает реалов для погашения кредита.");
    // One wait covers both refused pushes, the loan and the repayment.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(sent("getLoan").empty());
    EXPECT_TRUE(sent("payOffLoan").empty());

    impl.punishments = {};
    // The entry starts at the 30000 still free (50000 - 20000), and the minus takes off 100, hence
    // the 29900 sent.
    push(page, nullptr, GUICreditPage::kMinusTag);
    push(page, page.getTakeButton().get());
    EXPECT_EQ(static_cast<int>(await("getLoan")[0]["amount"]), 29900);
    // Exactly the amount owed repays.
    setReals(20000);
    push(page, page.getRepayButton().get());
    EXPECT_EQ(await("payOffLoan").size(), 1u);
}

TEST_F(BankPagesTest, TheTransactionsPageListsTheStoresPurchasesWithoutTheirData) {
    // The page is built by itself, without the bank window. The label is passed in from outside,
    // and the page writes its heading there on load.
    auto label = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, false);
    auto page = GUITransactionPage::transactionPage(label);
    page->setWidthAndHeight(600, 400);
    page->onLoad();
    EXPECT_EQ(label->getString(), "Текущие транзакции:");
    EXPECT_EQ(page->getWidgetCount(), 0);
    // The purchase comes as JSON text with a signature. The line may show the order and product
    // ids read from it, but neither the signature nor the raw JSON, which the missing "orderId"
    // key proves.
    MorvikStore::sharedInstance().addTransaction(PaymentTransaction(
        PaymentStatePurchased, R"({"productId":"gems","orderId":"GPA.1"})", "secret-signature"));
    drain();
    ASSERT_EQ(page->getWidgetCount(), 1);
    auto* line = dynamic_cast<GUILabel*>(page->getWidget(0).get());
    ASSERT_TRUE(line);
    // rfind with position 0 tests for a prefix: it yields 0 only when the line begins with
    // "Status:".
    EXPECT_EQ(line->getString().rfind("Status:", 0), 0u) << line->getString();
    EXPECT_NE(line->getString().find(", Error: NO, ID:GPA.1, Product:gems"), std::string::npos)
        << line->getString();
    EXPECT_EQ(line->getString().find("secret"), std::string::npos);
    EXPECT_EQ(line->getString().find("orderId"), std::string::npos);
    // Unloading empties the page but not the store, so the next load lists the same purchase once,
    // not twice.
    page->onUnload();
    EXPECT_EQ(page->getWidgetCount(), 0);
    page->onLoad();
    EXPECT_EQ(page->getWidgetCount(), 1) << "the current list again";
    page->onUnload();
}

} // namespace
