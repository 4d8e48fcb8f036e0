// The clan treasury side of the chest window and the clan money changer
// against a main GUI and a game peer on loopback: the rights that give the
// money buttons, the refusals of the money check, the commands and their
// fields, the changer's whole-real arithmetic on server numbers.
#include "gui/treasury/TreasuryTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/treasury/GUIChest.h"
#include "gui/windows/treasury/GUIChestBag.h"
#include "gui/windows/treasury/GUIClanChestPanel.h"
#include "gui/windows/treasury/GUIClanExchanger.h"

#include <climits>
#include <tuple>
#include <gtest/gtest.h>

namespace treasurytest {
namespace {

// House ids again: the chests are called "clan9" and "clan8" after them. Only kMain is named as
// the main house in the clan settings, and that alone makes it the treasury with money.
constexpr int kMain = 9, kStore = 8;
using Panel = GUIClanChestPanel;

class ClanTreasuryTest : public TreasuryTest {
protected:
    void SetUp() override {
        TreasuryTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        auto house = [](int id, char const* title) {
            return object({{"id", id}, {"title", title}, {"clan", true},
                           {"chest", "clan" + std::to_string(id)}, {"chestSize", 50}});
        };
        setHouses({house(kMain, "Казна"), house(kStore, "Склад клана")});
        // Called for the main house id it sets along with the limit; the limit 0 means that
        // deposits are not limited.
        setLimit(0);
        joinClan(5, true);
        ClanVO& clan = World::sharedInstance().user().getClan();
        // Key 1 is game money and key 2 real, so the clan owns 5000 and 700. Deposits are checked
        // against the player's purse set below, withdrawals against these sums.
        clan.setClanMoney(Money(object({{"1", 5000}, {"2", 700}})));
        clan.setHouses(AmfLongMap<UserHouse>(object({{"9", object({{"size", 10}})}})));
        core::Amf items = object({});
        addItems(items, "c", 1, "clan9", 3);
        clan.setItems(AmfMap<ItemData>(items));
        setPurse(10000, 1000);
    }
    // Replaces the clan settings as a whole, so a call that leaves out the two rates sets both
    // bounds back to 0.
    static void setLimit(int limit, int minRate = 0, int maxRate = 0) {
        World::sharedInstance().setClanSettings(ClanSettings(
            object({{"mainHouseId", kMain}, {"limitsRealMoney", limit},
                    {"minExchangeRate", minRate}, {"maxExchangeRate", maxRate}})));
    }
    static void setDeposited(int real) {
        World::sharedInstance().user().getClan().setLimits(
            Limits(object({{"money", object({{"2", real}})}})));
    }
    Panel& panel() { return *slots().chest->getClanChestPanel(); }
    // The assertion makes sure that the house brought a clan panel, which `panel()` dereferences.
    // It leaves only this helper, so the calling test goes on after a failure.
    void open(int houseId, bool viewOnly = false) {
        slots().chest->openWithData(houseId, viewOnly);
        drain();
        ASSERT_TRUE(slots().chest->getClanChestPanel());
    }
    // The mode does two jobs: it finds the button and is the tag by which the panel learns what
    // was pushed. The player needs the right to the mode, since without it there is no button.
    void push(int mode) {
        panel().onWidgetAction(panel().getMoneyButton(mode), mode, EvtWidgetPush, {});
    }
    void confirm() {
        panel().onWidgetAction(panel().getConfirmButton().get(), 0, EvtWidgetPush, {});
    }
};

TEST_F(ClanTreasuryTest, RightsGiveTheButtons) {
    ClanVO& clan = World::sharedInstance().user().getClan();
    // The cashier has just the right to take real money out, the member none. Both still get the
    // two deposit buttons, because those need no right, and the leader has all four without a
    // role.
    clan.addClanRole(ClanRole(object({{"id", "cashier"},
                                      {"permissions", object({{"chest_out_real", true}})}})));
    clan.addClanRole(ClanRole(object({{"id", "member"}, {"permissions", object({})}})));
    struct Case {
        bool leader;
        std::string rank;
        std::vector<int> modes;
    };
    for (Case const& c : {
             Case{true, "", {Panel::DepositReal, Panel::DepositGame, Panel::WithdrawReal,
                             Panel::WithdrawGame}},
             Case{false, "cashier", {Panel::DepositReal, Panel::DepositGame, Panel::WithdrawReal}},
             Case{false, "member", {Panel::DepositReal, Panel::DepositGame}},
         }) {
        // The player is taken out before joining anew with another rank, so each case has one
        // membership of Hero and not a second beside the old one.
        clan.removeClanMember("Hero");
        joinClan(5, c.leader, c.rank);
        open(kMain);
        std::vector<int> shown;
        for (int mode : {Panel::DepositReal, Panel::DepositGame, Panel::WithdrawReal,
                         Panel::WithdrawGame})
            if (panel().getMoneyButton(mode)) shown.push_back(mode);
        EXPECT_EQ(shown, c.modes) << c.rank;
    }
    EXPECT_EQ(panel().getTitle(), "Клановая казна: {real 700} {money 5000}");
    EXPECT_EQ(panel().getView().cells->getItems().size(), 3u);
    // Three items against 60, which is the chest size 50 of the house plus the size 10 in the
    // clan's own record of it.
    EXPECT_EQ(textOf(*panel().getOccupiedText()), "Вес: 3/60");

    open(kMain, true);
    EXPECT_EQ(panel().getTitle(), "Клановая казна: {real 700} {money 5000}");
    EXPECT_FALSE(panel().getButtonsFrame()->getIsVisible()) << "view only: no buttons";
    open(kStore);
    EXPECT_EQ(panel().getTitle(), "Все предметы");
    // Passes in two ways: the button was never made, or it exists in a frame that is hidden. A
    // clan house other than the main one must offer no money either way.
    EXPECT_FALSE(panel().getMoneyButton(Panel::DepositReal) &&
                 panel().getButtonsFrame()->getIsVisible());
}

TEST_F(ClanTreasuryTest, AClanHouseTakesTradableItemsOfItsKinds) {
    core::Amf bag = object({});
    for (auto const& [id, tpl, tradable] :
         {std::tuple{"a", 1, true}, std::tuple{"b", 1, true}, std::tuple{"c", 2, false},
          std::tuple{"d", 3, true}})
        bag[id] = object({{"id", id}, {"itemTplId", tpl}, {"tradable", tradable},
                          {"place", object({{"bag", 1}})}});
    setBag(bag);
    open(kMain);
    GUIChestBag& side = *slots().chest->getBag();
    // Of the four items a and b remain: c is not tradable and d has the weightless template 3. As
    // c was the only one of its kind, tab 20 is missing as well.
    EXPECT_EQ(side.getChestItemsCount(-1), 2) << "not the untradable, not the weightless";
    EXPECT_EQ(side.getChestItemsCount(20), 0);
    EXPECT_FALSE(side.getView().tabs->getTabById(20));
    EXPECT_EQ(side.getView().cells->getItems().size(), 2u);

    // A house of kind 2 only accepts nothing of these.
    setHouses({object({{"id", kStore}, {"clan", true}, {"chest", "clan8"},
                       {"itemKinds", object({{"0", 2}})}})});
    open(kStore);
    EXPECT_EQ(slots().chest->getBag()->getChestItemsCount(-1), 0);
    // An empty list of kinds lets every kind in, here 7. With a list it is the values that count
    // and not the keys: {"0": 2} admits kind 2 and refuses kind 1.
    EXPECT_TRUE(GUIItemCells::findKindFilter(7, {}));
    EXPECT_FALSE(GUIItemCells::findKindFilter(1, AmfLongMap<int>(object({{"0", 2}}))));
}

TEST_F(ClanTreasuryTest, TheMoneyCheckSaysWhy) {
    open(kMain);
    struct Case {
        int limit, deposited, game, real;
        bool withdrawal;
        std::string refusal; // empty: passes
    };
    // The purse holds 10000 and 1000, the clan 5000 and 700, and each sum passes at its exact
    // edge. With the limit 500 and 200 deposited, 300 may follow and 301 is refused. At 600
    // deposited nothing is left, not a negative rest, and a deposit of game money alone ignores
    // the limit.
    for (Case const& c : {
             Case{0, 0, 100, 900, false, ""},
             Case{0, 0, 100, 1001, false, "Недостаточно денег для внесения в клановый сундук"},
             Case{0, 0, 10001, 0, false, "Недостаточно денег для внесения в клановый сундук"},
             Case{500, 500, 0, 1, false, "Лимит по внесению реалов в клановую казну исчерпан."},
             Case{500, 600, 0, 1, false, "Лимит по внесению реалов в клановую казну исчерпан."},
             Case{500, 500, 300, 0, false, ""},
             Case{500, 200, 0, 301, false,
                  "На данный момент в клановую казну можно внести {real 300} реалов."},
             Case{500, 200, 0, 300, false, ""},
             Case{0, 0, 5000, 700, true, ""},
             Case{0, 0, 5001, 800, true, "Можно взять максимум {money 5000}"},
             Case{0, 0, 10, 701, true, "Можно взять максимум {real 700}"},
         }) {
        // The window stays open from case to case, so the check has to read the limit and the
        // deposited sum at each call and not keep those from the opening.
        setLimit(c.limit);
        setDeposited(c.deposited);
        screen->alerts.clear();
        bool const passed = panel().checkMoney(c.game, c.real, c.withdrawal);
        EXPECT_EQ(passed, c.refusal.empty()) << c.game << "/" << c.real;
        if (c.refusal.empty()) {
            EXPECT_TRUE(screen->alerts.empty());
        } else {
            // One alert even when both sums are too high: for 5001 and 800 only the game money is
            // named, so it is checked before the real.
            ASSERT_EQ(screen->alerts.size(), 1u) << c.refusal;
            EXPECT_EQ(screen->alerts[0].title, "Клановый сундук");
            EXPECT_EQ(screen->alerts[0].text, c.refusal);
        }
    }
}

TEST_F(ClanTreasuryTest, DepositsAndWithdrawalsSendTheirFields) {
    // Limit and deposits are equal, which leaves an allowance of exactly 0. The line shown in
    // place of the weight must say so.
    setLimit(500);
    setDeposited(500);
    open(kMain);
    push(Panel::DepositReal);
    EXPECT_EQ(panel().getMode(), Panel::DepositReal);
    EXPECT_TRUE(panel().getLimitText()->getIsVisible());
    EXPECT_FALSE(panel().getOccupiedText()->getIsVisible());
    EXPECT_EQ(textOf(*panel().getLimitText()), "Месячный лимит на внесение реалов: {real 0}");
    confirm();
    EXPECT_EQ(panel().getMode(), Panel::Idle) << "both amounts 0: nothing sent, back to idle";
    EXPECT_TRUE(screen->alerts.empty());

    // A game-only deposit passes with the allowance at exactly 0.
    push(Panel::DepositGame);
    panel().getMoneyEntry()->setMoney(300, false);
    schedule(180); // a refresh keeps the mode and the amount
    EXPECT_EQ(panel().getMode(), Panel::DepositGame);
    EXPECT_EQ(panel().getMoneyEntry()->getMoney(), 300);
    confirm();
    // The deposit carries both fields, the real one as 0, whereas the withdrawal below leaves its
    // zero field out.
    auto in = await("moneyToClan");
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(static_cast<int>(in[0]["game"]), 300);
    EXPECT_EQ(static_cast<int>(in[0]["real"]), 0);
    EXPECT_EQ(panel().getMode(), Panel::Idle);

    push(Panel::WithdrawGame);
    panel().getMoneyEntry()->setMoney(500, false);
    confirm();
    auto out = await("moneyFromClan");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(static_cast<int>(out[0]["game"]), 500);
    EXPECT_FALSE(out[0].isset("real")) << "a zero field is left out";

    // A refused withdrawal alerts, sends nothing and still returns to idle.
    push(Panel::WithdrawReal);
    panel().getMoneyEntry()->setReal(800);
    confirm();
    EXPECT_EQ(texts(), std::vector<std::string>{"Можно взять максимум {real 700}"});
    EXPECT_EQ(panel().getMode(), Panel::Idle);
    // A command sent by mistake would need some time to arrive, so a few frames pass before
    // counting. The one found is the earlier withdrawal of 500.
    frames(3);
    EXPECT_EQ(sent("moneyFromClan").size(), 1u);
}

TEST_F(ClanTreasuryTest, NoMonthlyLimitHidesTheAllowance) {
    setLimit(0);
    // With the limit 0 the 900 already deposited must not be read as an allowance used up. The
    // whole 1000 real of the purse still pass.
    setDeposited(900);
    open(kMain);
    push(Panel::DepositReal);
    EXPECT_FALSE(panel().getLimitText()->getIsVisible()) << "no limit: no spent allowance";
    EXPECT_TRUE(panel().getOccupiedText()->getIsVisible());
    EXPECT_TRUE(panel().checkMoney(0, 1000, false));
}

// ---- The money changer ----

class ClanExchangerTest : public ClanTreasuryTest {
protected:
    GUIClanExchanger& changer() { return *slots().clanExchanger; }
    // Rate and purse are set first because the window takes them over as it opens; a later change
    // of the rate reaches it with event 180. The rate is game money for one hundredth of a real,
    // so a rate of 50 makes a whole real cost 5000.
    void openAt(double rate, int game, int real) {
        World::sharedInstance().user().getClan().setExchangeRate(rate);
        setPurse(game, real);
        changer().open();
        drain();
        ASSERT_TRUE(changer().isOpen());
    }
};

TEST_F(ClanExchangerTest, MoneyIntoWholeReals) {
    openAt(50, 12345, 300);
    EXPECT_EQ(changer().getType(), GUIWindow2::BigWithTitle);
    auto const& m = changer().getMoneyBlock();
    m.entry->setMoney(12345, false);
    // 12345 / 5000 gives 2 whole reals, shown as 200 hundredths. The entry is cut back to the
    // 10000 they cost, so the odd 2345 is not offered.
    changer().convertMoneyToReal(false);
    EXPECT_EQ(m.entry->getMoney(), 10000) << "two reals at 5,000 each";
    EXPECT_EQ(m.result->getReal(), 200);
    EXPECT_TRUE(m.deposit->getIsEnabled());

    // A new rate re-fits the entry to the result kept, cut to what is affordable.
    struct Case {
        double rate;
        int entry, result;
    };
    // At 40 the two reals kept from before cost 8000. At 100 they would cost 20000, more than the
    // 12345 owned, so one real for 10000 is left.
    for (Case const& c : {Case{40, 8000, 200}, Case{100, 10000, 100}}) {
        World::sharedInstance().user().getClan().setExchangeRate(c.rate);
        schedule(180);
        EXPECT_EQ(m.entry->getMoney(), c.entry) << c.rate;
        EXPECT_EQ(m.result->getReal(), c.result) << c.rate;
    }
    World::sharedInstance().user().getClan().setExchangeRate(50);
    schedule(180);
    // Entered anew, because the rate of 100 had cut the exchange down to one real.
    m.entry->setMoney(12345, false);
    changer().convertMoneyToReal(false);
    changer().onWidgetAction(m.deposit.get(), 0, EvtWidgetPush, {});
    auto sentNow = await("clanExchangeMoney");
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(static_cast<int>(sentNow[0]["game"]), 10000);
    // Only the side being exchanged is sent; a real amount or a cancel flag would make it another
    // request.
    EXPECT_FALSE(sentNow[0].isset("real") || sentNow[0].isset("cancel"));
    EXPECT_EQ(m.entry->getMoney(), 0);
    EXPECT_EQ(m.result->getReal(), 0);
    EXPECT_FALSE(m.deposit->getIsEnabled());

    // The left arrow at an empty entry stays at 0.
    changer().onWidgetAction(m.less.get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(m.entry->getMoney(), 0);
    EXPECT_FALSE(m.deposit->getIsEnabled());
    // One step of the arrow is the price of one whole real, 50 × 100.
    changer().onWidgetAction(m.more.get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(m.entry->getMoney(), 5000);
}

TEST_F(ClanExchangerTest, RealIntoMoney) {
    openAt(50, 0, 300);
    auto const& r = changer().getRealBlock();
    // In this direction nothing is rounded to whole reals: 150 hundredths at 50 each give 7500.
    // Only the upper end is cut, from 450 to the 300 owned.
    r.entry->setReal(150);
    changer().convertRealToMoney();
    EXPECT_EQ(r.entry->getReal(), 150) << "hundredths stay";
    EXPECT_EQ(r.result->getMoney(), 150 * 50);
    r.entry->setReal(450);
    changer().convertRealToMoney();
    EXPECT_EQ(r.entry->getReal(), 300) << "no more than the whole reals owned";
    changer().onWidgetAction(r.deposit.get(), 0, EvtWidgetPush, {});
    auto out = await("clanExchangeMoney");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(static_cast<int>(out[0]["real"]), 300);
    EXPECT_EQ(r.entry->getReal(), 0);
}

TEST_F(ClanExchangerTest, ServerNumbersDoNotOverflow) {
    // r × 100 alone passes the int range; the result of 300 hundredths too.
    openAt(30'000'000, 2'100'000'000, 500);
    auto const& m = changer().getMoneyBlock();
    m.entry->setMoney(2'100'000'000, false);
    changer().convertMoneyToReal(false);
    EXPECT_EQ(m.entry->getMoney(), 0) << "not one real affordable";
    EXPECT_FALSE(m.deposit->getIsEnabled());
    auto const& r = changer().getRealBlock();
    r.entry->setReal(300);
    changer().convertRealToMoney();
    // 300 × 30,000,000 is 9,000,000,000, so the result stops at the largest int instead of
    // wrapping.
    EXPECT_EQ(r.result->getMoney(), INT_MAX);
    changer().close();
    openAt(-5, 1000, 0);
    // The rate is reported as the server gave it. Only the conversion takes it as 0, and it has to
    // do so without dividing by it.
    EXPECT_EQ(changer().getRate(), -5);
    m.entry->setMoney(500, false);
    changer().convertMoneyToReal(false);
    EXPECT_EQ(m.entry->getMoney(), 0) << "a rate below 0 counts as 0";
}

TEST_F(ClanExchangerTest, TheLeaderSetsTheRateWithinBounds) {
    setLimit(0, 10, 100);
    openAt(50, 0, 0);
    ASSERT_TRUE(changer().getRateMoney());
    // The field shows the price of a whole real, a hundred times the rate. The bounds 10 and 100
    // therefore appear as 1000 and 10000 in the cases below.
    EXPECT_EQ(changer().getRateMoney()->getMoney(), 5000);
    EXPECT_TRUE(changer().getChangeRateButton()->getIsVisible());
    struct Case {
        int typed, snapped;
    };
    for (Case const& c : {Case{20000, 10000}, Case{500, 1000}, Case{4200, 4200}}) {
        changer().getRateMoney()->setMoney(c.typed, true);
        // Stands for the end of an entry on the number pad. Setting the amount alone leaves it as
        // typed; this call brings it within the bounds.
        changer().onActionNumpadExchangeRate();
        EXPECT_EQ(changer().getRateMoney()->getMoney(), c.snapped) << c.typed;
    }
    changer().onWidgetAction(changer().getChangeRateButton().get(), 0, EvtWidgetPush, {});
    auto rate = await("clanSetExchangeRate");
    ASSERT_EQ(rate.size(), 1u);
    // The 4200 left by the last case goes out divided by 100 again, as the rate 42.
    EXPECT_EQ(static_cast<int>(rate[0]["rate"]), 42);
    EXPECT_FALSE(changer().getChangeRateButton()->getIsEnabled());

    // The minimum now lies above the maximum, as 10000 against 1000. The bounds are changed with
    // the window open, so they have to be read when the entry ends.
    setLimit(0, 100, 10);
    changer().getRateMoney()->setMoney(5000, true);
    changer().onActionNumpadExchangeRate();
    EXPECT_EQ(changer().getRateMoney()->getMoney(), 10000) << "crossed bounds: the minimum wins";
}

TEST_F(ClanExchangerTest, BalancesTakeBackAndLeaving) {
    ClanVO& clan = World::sharedInstance().user().getClan();
    // The fixture makes the player the leader, so he leaves and joins again as a plain member to
    // lose the rate button.
    clan.removeClanMember("Hero");
    joinClan(5, false);
    clan.setClanExchangeInfo(
        ClanExchangeInfo(object({{"moneyType", 2}, {"amount", 900}, {"myAmount", 0}})));
    openAt(50, 0, 0);
    EXPECT_FALSE(changer().getChangeRateButton()->getIsVisible()) << "not the leader";
    // The clan's 900 are shown as real because the money type is 2. The player's own 0 is not
    // shown as an amount: another widget takes its place, and there is nothing to take back.
    EXPECT_TRUE(changer().getClanAmount()->getIsVisible());
    EXPECT_EQ(changer().getClanAmount()->getReal(), 900);
    EXPECT_FALSE(changer().getMyAmount()->getIsVisible());
    EXPECT_TRUE(changer().getMyNoMoney()->getIsVisible());
    EXPECT_FALSE(changer().getTakeBackButton()->getIsEnabled());

    // The same window must change over from real to game money on a refresh, with the player's 400
    // now shown and ready to be taken back.
    clan.setClanExchangeInfo(
        ClanExchangeInfo(object({{"moneyType", 1}, {"amount", 900}, {"myAmount", 400}})));
    schedule(180);
    EXPECT_EQ(changer().getMyAmount()->getMoney(), 400);
    EXPECT_TRUE(changer().getTakeBackButton()->getIsEnabled());
    changer().onWidgetAction(changer().getTakeBackButton().get(), 0, EvtWidgetPush, {});
    auto back = await("clanExchangeMoney");
    ASSERT_EQ(back.size(), 1u);
    // Taking back uses the command of the exchange itself, with the cancel flag to tell them
    // apart.
    EXPECT_TRUE(static_cast<bool>(back[0]["cancel"]));

    // The event with the new area closes the window by itself; the test never calls close().
    schedule(169, {{"areaId", 2}});
    EXPECT_FALSE(changer().isOpen());
}

} // namespace
} // namespace treasurytest
