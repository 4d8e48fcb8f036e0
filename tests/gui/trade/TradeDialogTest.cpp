// The trade dialog on the main screen against a game peer on loopback: the
// trade information opening it with the partner's side, the player's offer
// following the bag with its tax, the agreement and its withdrawal, the
// commands each change sends, and the tax as a table of cases.
#include "gl/GLTestSupport.h"
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/trade/GUITradeDialog.h"
#include "gui/windows/trade/exchange/GUIMyTradeFrame.h"
#include "gui/windows/trade/exchange/GUIOppTradeFrame.h"
#include "gui/windows/trade/exchange/GUITradeItem.h"
#include "gui/windows/trade/exchange/TradeParts.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/TradeEvents.h"
#include "platform/base/FileUtils.h"
#include "resources/cache/Image.h"
#include "user/UserVOImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::object;

// Drives the trade dialog with numbered model events and direct widget pushes, then reads the
// frames and the commands that reached the peer. SetUp fills the shared World with two templates,
// a purse and a tax skill before going online; TearDown empties it again, because World outlives
// the fixture. Most tests call startTrade first, and offer then changes the bag and reports it, so
// that the player's frame brings its list and tax up to date. The grid test builds a frame by
// itself, and the tax table calls computeTax directly.
class TradeDialogTest : public chatusertest::ChatUserTest {
protected:
    void SetUp() override {
        chatusertest::ChatUserTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it is asked for again here
        // before the world is filled.
        if (IsSkipped()) return;
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(object({
            {"7", object({{"id", 7}, {"title", "Меч"}, {"price", 20000}, {"quality", 1}})},
            {"8", object({{"id", 8}, {"title", "Щит"}, {"price", 10}, {"quality", 1}})},
        })));
        UserVO& me = World::sharedInstance().user();
        // 1000 pays the tax of 720 alone but not 500 more with it, which the agreement test relies
        // on.
        me.getImpl().money = 1000;
        me.setSkills(AmfMap<double>(object({{"tradeItemTaxMult", 100}})));
        goOnline();
    }
    void TearDown() override {
        UserVO& me = World::sharedInstance().user();
        if (auto* trade = dialog()) trade->close();
        me.getImpl().money = 0;
        me.setSkills({});
        me.getBag().clear();
        World::sharedInstance().setItemTpls({});
        chatusertest::ChatUserTest::TearDown();
    }
    // Null without a GUI, which TearDown can meet after a skipped SetUp, as googletest runs
    // TearDown then too.
    GUITradeDialog* dialog() { return gui ? slots().tradeDialog.get() : nullptr; }
    // Dispatches at once: the tests read the dialog right after it, with no frame in between.
    static void raise(int evt, EventData const& data = {}) {
        Model::sharedInstance()->dispatchEvent(static_cast<Evt>(evt), data);
    }
    // The 5 here differs from the 300 that startTrade puts beside it, so a test can tell which of
    // the two a frame shows.
    static TradeInfoEvent::Opp opp(core::Amf items, std::string const& note = "") {
        return TradeInfoEvent::Opp(object({{"user", object({{"nick", "bob"}, {"items", items}})},
                                           {"money", 5},
                                           {"note", note},
                                           {"confirm", true}}));
    }
    // With ready false the dialog stays closed. The outer note is empty and the partner's is
    // given, so a text in the partner's condition field can come from opp alone.
    void startTrade(bool ready, core::Amf items = object({}), std::string const& note = "") {
        raise(257, {{"money", 300},
                    {"note", std::string()},
                    {"ready", ready},
                    {"confirm", true},
                    {"opp", opp(items, note)}});
    }
    // Walks the widget tree depth first, a parent's text before its children's, so front() is the
    // first text met. A null widget fails each cast and gives an empty list.
    static std::vector<std::string> labels(GUIWidget* widget) {
        std::vector<std::string> out;
        if (auto* label = dynamic_cast<GUILabel*>(widget)) out.push_back(label->getString());
        if (auto* view = dynamic_cast<GUICustomRichTextView*>(widget))
            out.push_back(view->getText());
        if (auto* frame = dynamic_cast<GUIFrame*>(widget))
            for (auto const& child : frame->getWidgets())
                for (auto const& text : labels(child.get())) out.push_back(text);
        return out;
    }
    // Calls the target's handler directly, without a touch, so a press reaches it even when the
    // sender is disabled.
    static void push(GUIWidget& target, GUIWidget& sender) {
        target.onWidgetAction(&sender, 0, EvtWidgetPush, {});
    }
    std::size_t count(char const* name) {
        step();
        return network_test::commandsNamed(peer, name).size();
    }
    // Waits for at least n, so a test that needs the exact number asks count() afterwards.
    void awaitCount(char const* name, std::size_t n) {
        EXPECT_TRUE(network_test::runUntil(
            [&] { return network_test::commandsNamed(peer, name).size() >= n; }));
    }
    // Puts the bag item in "trade" and reports it as the server does.
    void offer(std::string const& id, int tplId, int tradeCount) {
        World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(
            object({{id, object({{"id", id},
                                 {"itemTplId", tplId},
                                 {"place", object({{"bag", 1}, {"trade", tradeCount}})}})}})));
        // Raised after the bag is set, as the event carries the item's id alone and the template
        // and count in trade have to come from the bag.
        raise(144, {{"itemId", id}});
    }
};

TEST_F(TradeDialogTest, ATradeInformationOpensTheDialogWithThePartnersSide) {
    ASSERT_TRUE(dialog());
    startTrade(true, object({{"a", object({{"id", "a"}, {"itemTplId", 8}})}}), "<b>x</b>");
    EXPECT_TRUE(dialog()->isOpen());
    GUIOppTradeFrame& partner = *dialog()->getOppFrame();
    // "confirm" true, yet both sides start without an agreement.
    EXPECT_EQ(labels(partner.getDutyFrame().get()),
              std::vector<std::string>{"Игрок ещё не согласен на сделку"});
    EXPECT_EQ(partner.getMoney(), 300);
    EXPECT_EQ(partner.getItemList()->getListSize(), 1);
    // Another player's text is shown as it stands, tags included.
    EXPECT_EQ(dialog()->getOppCond()->getString(), "<b>x</b>");

    // A listed item changes its quantity only; a new one adds a row.
    raise(262,
          {{"item",
            ItemData(object({{"id", "a"}, {"itemTplId", 8}, {"place", object({{"trade", 4}})}}))}});
    EXPECT_EQ(partner.getItemList()->getListSize(), 1);
    raise(262, {{"item", ItemData(object({{"id", "b"}, {"itemTplId", 8}}))}});
    EXPECT_EQ(partner.getItemList()->getListSize(), 2);
    raise(261, {{"itemId", std::string("nope")}});
    EXPECT_EQ(partner.getItemList()->getListSize(), 2);
    raise(260);
    EXPECT_TRUE(partner.getConfirmed());
    raise(263, {{"amount", 9}});
    EXPECT_FALSE(partner.getConfirmed()) << "a partner's change withdraws the agreement";
}

TEST_F(TradeDialogTest, EachSideCountsItsOfferOnTopAndAgreesAtTheFoot) {
    startTrade(true);
    ASSERT_TRUE(dialog()->isOpen());
    // World space makes widgets under different parents comparable, and a larger y is higher up. A
    // missing widget is reported and read as 0 instead of being dereferenced.
    auto y = [](auto const& w) {
        EXPECT_TRUE(w);
        return w ? w->convertToWorldSpace({0, 0}).y : 0.0f;
    };
    GUIOppTradeFrame& partner = *dialog()->getOppFrame();
    EXPECT_GT(y(partner.getOfferLabel()), y(partner.getItemList()));
    EXPECT_GT(y(partner.getItemList()), y(partner.getCondButton()));
    EXPECT_GT(y(partner.getCondButton()), y(partner.getDutyFrame())) << "the status at the foot";

    GUIMyTradeFrame& mine = *dialog()->getMyFrame();
    EXPECT_GT(y(mine.getOfferLabel()), y(mine.getEmptyFrame()));
    EXPECT_GT(y(mine.getEmptyFrame()), y(mine.getAddItemButton())) << "the list over its buttons";
    EXPECT_GT(y(mine.getAddItemButton()), y(mine.getMoney()));
    EXPECT_GT(y(mine.getMoney()), y(mine.getConfirmButton())) << "the agreement at the foot";
    push(mine, *mine.getAddItemButton());
    EXPECT_GT(y(mine.getBagCells()), y(mine.getAddItemButton())) << "the grid over the buttons";
}

TEST_F(TradeDialogTest, TheOfferFollowsTheBagWithItsTaxAndTheAgreementIsSentAndWithdrawn) {
    startTrade(true);
    GUIMyTradeFrame& mine = *dialog()->getMyFrame();
    offer("s1", 7, 1);
    ASSERT_EQ(mine.getItemList()->getListSize(), 1);
    EXPECT_EQ(mine.getTax(), 720);
    auto const duty = labels(mine.getDutyFrame().get());
    ASSERT_FALSE(duty.empty());
    EXPECT_NE(duty.front().find("{MONEY 720,1}"), std::string::npos) << duty.front();

    // 1000 cannot pay 500 and its tax of 725: nothing sent, "Согласен" dims.
    mine.getMoney()->setMoney(500, false);
    // Hands the sum to the frame as the number pad does. The money adds 5 to the item's tax of
    // 720, and 500 + 725 = 1225 exceeds 1000.
    mine.onActionNumpad();
    EXPECT_EQ(count("tradeSetMoney"), 0u);
    EXPECT_EQ(labels(mine.getDutyFrame().get()).front(), "Не хватает денег");
    EXPECT_FALSE(mine.getConfirmButton()->getIsEnabled());
    EXPECT_EQ(mine.getConfirmButton()->getOpacity(), 128);
    // The push bypasses the dimmed state, so the frame's own check has to stop the command and
    // raise the alert.
    push(mine, *mine.getConfirmButton());
    EXPECT_EQ(count("tradeConfirm"), 0u);
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, "Недостаточно денег");

    // With no money offered the need falls to 720, which 1000 covers, so both the sum and the
    // agreement go out.
    mine.getMoney()->setMoney(0, false);
    mine.onActionNumpad();
    awaitCount("tradeSetMoney", 1);
    push(mine, *mine.getConfirmButton());
    awaitCount("tradeConfirm", 1);
    EXPECT_TRUE(mine.getConfirmed());
    ASSERT_TRUE(mine.getCancelButton());
    EXPECT_FALSE(mine.getConfirmButton());
    // Closing after agreeing withdraws and leaves: two "tradeCancel".
    dialog()->close();
    awaitCount("tradeCancel", 2);
    EXPECT_EQ(count("tradeCancel"), 2u);
}

TEST_F(TradeDialogTest, TwoRemovePressesInOneFrameRemoveOnce) {
    startTrade(true);
    GUIMyTradeFrame& mine = *dialog()->getMyFrame();
    offer("s1", 8, 1);
    // One row is kept for both presses; looking it up again would make at(0) throw once the list
    // is empty.
    auto const row = Gui::Trade::rows(*mine.getItemList()).at(0);
    push(*row, *row->getRemoveButton());
    push(*row, *row->getRemoveButton());
    step(2);
    awaitCount("tradeRemoveItem", 1);
    EXPECT_EQ(count("tradeRemoveItem"), 1u);
    EXPECT_EQ(mine.getItemList()->getListSize(), 0);
    EXPECT_TRUE(mine.getEmptyFrame()->getIsVisible());
}

TEST_F(TradeDialogTest, AClosedDialogSendsNothingOnTheTradesEnd) {
    startTrade(false);
    EXPECT_FALSE(dialog()->isOpen()) << "an invitation waits on its card";
    // 258 ends the trade. A dialog that answered it by closing as usual could send tradeCancel for
    // a trade it had not shown.
    raise(258);
    EXPECT_FALSE(dialog()->isOpen());
    EXPECT_EQ(count("tradeCancel"), 0u);
    // Bag changes are not followed while closed.
    offer("s1", 8, 1);
    EXPECT_EQ(dialog()->getMyFrame()->getItemList()->getListSize(), 0);
}

// The bag grid holds the whole tiles the list has room for: none in a side
// narrower than one tile, rather than one overhanging it.
TEST_F(TradeDialogTest, TheBagGridHoldsOnlyWholeTiles) {
    int const tile = 40;
    gltest::Bytes const png = gltest::encodePng(tile, tile, 4, gltest::Bytes(tile * tile * 4, 90));
    ASSERT_TRUE(Image::createTexture(
        "static/data/gui/bagtile.png",
        std::make_shared<engine::Data>(std::vector<char>(png.begin(), png.end())), false));
    // A width of 20 is half a tile and must give no column; 200 must give at least one and at most
    // five.
    struct Case {
        int width;
        bool cells;
    } const cases[] = {{tile / 2, false}, {tile * 5, true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.width);
        auto side = Morvik::create<GUIMyTradeFrame>(nullptr, c.width, tile * 8);
        auto const& cells = side->getBagCells();
        ASSERT_TRUE(cells);
        EXPECT_EQ(cells->getColumns() > 0, c.cells);
        EXPECT_LE(cells->getColumns() * tile, c.width);
        if (!c.cells) EXPECT_EQ(cells->getPageCount(), 0);
    }
    Image::purge(); // the picture goes with the last grid that showed it
}

TEST(TradeTax, FollowsTheRateOfTheSumAndTheSkillsMultiplier) {
    struct Case {
        long long sum;
        int skill;
        int money;
        int tax;
    };
    // The rate falls as the sum grows: 9999 gives 599, just under 6%, and 10000 gives 400, exactly
    // 4%, so the tax drops at that step. Offered money adds 1%: 50000 raises 720 to 1220. The
    // multiplier counts in whole hundreds, so 150 taxes like 100, and 99 like 0, where the result
    // is 1. 250 gives 1441, one more than twice 720, so the expected figure is not a plain
    // doubling.
    Case const cases[] = {
        {0, 100, 0, 0},
        {0, 100, 100, 1},
        {9999, 100, 0, 599},
        {10000, 100, 0, 400},
        {20000, 100, 0, 720},
        {1000000, 100, 0, 20000},
        {1000000000, 100, 0, 10000000},
        {20000, 100, 50000, 1220},
        {20000, 250, 0, 1441},
        {20000, 150, 0, 720},
        {20000, 99, 0, 1},
        {20000, 0, 0, 1},
    };
    for (auto const& c : cases)
        EXPECT_EQ(GUIMyTradeFrame::computeTax(c.sum, c.skill, c.money), c.tax)
            << c.sum << " at " << c.skill << " with " << c.money;
}

} // namespace
