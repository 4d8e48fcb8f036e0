// The gift shop: the grid's order and rows, the tabs it offers, the one
// selection the grid and the send panel share, and what a send checks,
// sends and answers.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/offers/GUIGiftsList.h"
#include "gui/windows/offers/GUIGiftsWindow.h"
#include "network/commands/GameCommands.h"
#include "templates/ShopTemplates.h"
#include "user/UserVOImpl.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace chatusertest;

// Tests the gift shop on a small catalogue put into the shared World, with a user who has 1000 of
// game money and 5 of premium money. Some tests build a GUIGiftsList alone to check order, rows
// and delayed drawing; the others open the whole window and go through its tabs, grid and send
// panel. Taps and button pushes are made by calling onWidgetAction directly. Sends are followed
// from the alert or the queued command to the reply, which the tests dispatch themselves as a
// Model event carrying the command's sequence number. Since the World is shared, TearDown has to
// empty what SetUp and the tests put there.
constexpr int kGame = 1, kReal = 2;

// `extra` is written over the defaults, so a gift can replace a field as well as add one: gift 14
// turns its moneyType into kReal this way.
core::Amf gift(int id, int type, std::string const& title, int quality, int price,
               core::Amf extra = core::Amf()) {
    core::Amf fields = object({{"id", id},
                               {"giftType", type},
                               {"title", title},
                               {"quality", quality},
                               {"price", price},
                               {"moneyType", kGame},
                               {"validity", 86400}});
    // The default `extra` is no array, and the loop is skipped for it.
    if (extra.isArray())
        for (auto const& [key, value] : extra) fields[key] = value;
    return fields;
}

class GiftsShopTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one must stop by
        // itself. TearDown makes the same check before touching the World.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        auto enums = world.getEnums();
        enums["moneyType"]["game"] = kGame;
        world.setEnums(std::move(enums));
        // Type 1 "Цветы": five gifts and a personal one not available;
        // type 2 only that kind of personal gift; type 3 none but a text;
        // type 4 hidden; type 5 the clan's.
        world.setGiftTypes(AmfLongMap<GiftType>(object({
            {"1", object({{"id", 1}, {"title", "Цветы"}, {"order", 5}})},
            {"2", object({{"id", 2}, {"title", "Личные"}, {"order", 1}})},
            {"3", object({{"id", 3}, {"title", "Скоро"}, {"order", 5}, {"emptyText", "Пусто"}})},
            {"4", object({{"id", 4}, {"title", "Скрытые"}, {"order", 0}, {"hideInStore", true}})},
            {"5", object({{"id", 5}, {"title", "Клан"}, {"order", 9}, {"clan", true}})},
        })));
        // Each key repeats its gift's id. Gifts 16 and 21 are personal and stay out until a test
        // adds them to availableGifts; 15 is free, 13 refuses anonymity and 51 is for clans.
        world.setGiftTpls(AmfLongMap<GiftTpl>(object({
            {"11", gift(11, 1, "Ёлка", 1, 100)},
            {"12", gift(12, 1, "Астра", 1, 100)},
            {"13", gift(13, 1, "Бант", 1, 200, object({{"denyAnonym", true}}))},
            {"14", gift(14, 1, "Жемчуг", 3, 10, object({{"moneyType", kReal}}))},
            {"15", gift(15, 1, "Лист", 1, 0)},
            {"16", gift(16, 1, "Тайна", 9, 1, object({{"personal", true}}))},
            {"21", gift(21, 2, "Письмо", 1, 1, object({{"personal", true}}))},
            {"41", gift(41, 4, "Призрак", 1, 1)},
            {"51", gift(51, 5, "Знамя", 1, 50, object({{"forClan", true}}))},
        })));
        // Enough game money for any gift sold for it, but 5 of premium money is short of the 10
        // that gift 14 costs.
        world.user().getImpl().money = 1000;
        world.user().getImpl().real = 5;
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The window goes first, while the types and gifts it shows are still in the World.
            window.reset();
            World& world = World::sharedInstance();
            world.setGiftTypes({});
            world.setGiftTpls({});
            // The user outlives the test, so a personal gift made available here would otherwise
            // show up in the next test's catalogue.
            world.user().getImpl().availableGifts.clear();
        }
        ChatUserTest::TearDown();
    }
    // The tests pass kind 0 for a person and 1 for a clan. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void openShop(std::string const& recipient, int kind) {
        window = GUIGiftsWindow::giftsWindow();
        window->openWithData(recipient, kind);
        ASSERT_TRUE(window->isOpen());
    }
    // Hidden types are filtered out here, so this list cannot show that the window hides them; the
    // tab count checked next to it does.
    std::vector<int> tabIds() const {
        std::vector<int> ids;
        for (auto const& type : window->getAvailableTypes())
            if (!type->get<"hideInStore">()) ids.push_back(type->get<"id">());
        return ids;
    }
    static std::vector<int> cellIds(GUIGiftsList const& list) {
        std::vector<int> ids;
        for (auto const& cell : list.getCells()) ids.push_back(cell->getId());
        return ids;
    }
    // The texts of the labels under `widget`, depth first.
    static void labelTexts(GUIWidget const& widget, std::vector<std::string>& out) {
        if (auto const* label = dynamic_cast<GUILabel const*>(&widget))
            out.push_back(label->getString());
        if (auto const* frame = dynamic_cast<GUIFrame const*>(&widget))
            for (auto const& child : frame->getWidgets()) labelTexts(*child, out);
    }
    // The first label under `widget` that shows `text`, depth first.
    static GUILabel const* findLabel(GUIWidget const& widget, std::string const& text) {
        if (auto const* label = dynamic_cast<GUILabel const*>(&widget))
            if (label->getString() == text) return label;
        if (auto const* frame = dynamic_cast<GUIFrame const*>(&widget))
            for (auto const& child : frame->getWidgets())
                if (GUILabel const* found = findLabel(*child, text)) return found;
        return nullptr;
    }
    // Only the cells now in the grid are searched: a gift of another type is not found, and the
    // tap silently does nothing. Select its tab first.
    static void tap(GUIGiftsList& list, int giftId) {
        for (auto const& cell : list.getCells())
            if (cell->getId() == giftId)
                list.onWidgetAction(cell.get(), GUIGiftsList::kCellTag, EvtWidgetPush, {});
    }
    // The tag is 0 for both buttons, so the panel has to tell them apart by the widget's address.
    void push(GUIGiftPanel& panel, GUIWidget* button) {
        panel.onWidgetAction(button, 0, EvtWidgetPush, {});
    }

    std::shared_ptr<GUIGiftsWindow> window;
};

TEST_F(GiftsShopTest, TheGridOrdersByQualityPriceAndTitleBytesTwoARow) {
    auto list = GUIGiftsList::giftsList(int(XY(1100)) + 10, int(XY(900)));
    // The width is given room for two cells and a little more; the row counts below depend on it.
    ASSERT_EQ(list->getCellsPerRow(), 2);
    list->setData();
    list->setFilter(1);
    // Quality 3 first, then the dearest, then "Ё…" (D0 81) before "А…" (D0 90).
    EXPECT_EQ(cellIds(*list), (std::vector<int>{14, 13, 11, 12, 15}));
    ASSERT_EQ(list->getRows().size(), 3u);
    std::vector<int> perRow;
    for (auto const& row : list->getRows()) perRow.push_back(row->getWidgetCount());
    EXPECT_EQ(perRow, (std::vector<int>{2, 2, 1}));
    int const rowWidth = list->getRows()[0]->getWidth();
    // The cells of a row share its full width equally.
    EXPECT_EQ(list->getCells()[0]->getWidth(), rowWidth / 2);
    // A gift of price 0 is "бесплатно" instead of a sum.
    std::vector<std::string> texts;
    // Index 4 is gift 15, the free one; index 3, used below, is gift 12 at 100 and must not carry
    // the word.
    labelTexts(*list->getCells()[4], texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "бесплатно"), texts.end());
    texts.clear();
    labelTexts(*list->getCells()[3], texts);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "бесплатно"), texts.end());

    // The catalogue stays as it was at the first call: the personal gift
    // that became available meanwhile is still missing.
    World::sharedInstance().user().getImpl().availableGifts.insert(16);
    list->setData();
    list->setFilter(1);
    // Still five, although setData() ran again after gift 16 became available: a list keeps its
    // first catalogue.
    EXPECT_EQ(cellIds(*list).size(), 5u);

    // Narrower than one cell: every gift in one row, as narrow as a cell gets.
    auto narrow = GUIGiftsList::giftsList(int(XY(500)), int(XY(900)));
    narrow->setData();
    narrow->setFilter(1);
    // No whole cell fits, so the count per row is 0 and must not be used as a divisor or a step
    // when the rows are made.
    EXPECT_EQ(narrow->getCellsPerRow(), 0);
    ASSERT_EQ(narrow->getRows().size(), 1u);
    EXPECT_EQ(narrow->getRows()[0]->getWidgetCount(), 6)
        << "a new list's catalogue has the personal gift now available";

    list->setFilter(77);
    EXPECT_TRUE(list->getCells().empty()) << "a type without gifts shows an empty grid";
}

TEST_F(GiftsShopTest, ACellOutOfViewShowsItsGiftWhenScrolledIn) {
    // About a row in view: the third row's cell waits for its first draw.
    auto list = GUIGiftsList::giftsList(int(XY(1100)) + 10, int(XY(260)));
    list->setData();
    list->setFilter(1);
    EXPECT_EQ(cellIds(*list), (std::vector<int>{14, 13, 11, 12, 15}));
    ASSERT_EQ(list->getRows().size(), 3u);
    auto const& cells = list->getCells();
    EXPECT_FALSE(cells[0]->getIsInfoWaiting());
    // Five gifts at two a row leave gift 15 alone in the third row, outside this low list.
    ASSERT_TRUE(cells[4]->getIsInfoWaiting());
    std::vector<std::string> texts;
    labelTexts(*cells[4], texts);
    EXPECT_TRUE(texts.empty());
    // Waiting or not, a cell takes the selection.
    tap(*list, 15);
    // The check mark exists before the gift's info does, so selecting needs no drawing.
    EXPECT_TRUE(cells[4]->getCheckMark()->getIsVisible());

    // The list has to be in the scene for step() to draw it; until then no cell could lose its
    // waiting state this way.
    scene->addChild(list);
    auto* panel = dynamic_cast<GUIListPanel*>(list->getWidget(0).get());
    ASSERT_NE(panel, nullptr);
    step();
    EXPECT_TRUE(cells[4]->getIsInfoWaiting()) << "not drawn while out of view";
    // Scrolling alone fills nothing: the info appears with the next step, when the cell is drawn.
    panel->setScrollPosition(panel->getScrollLength());
    step();
    EXPECT_FALSE(cells[4]->getIsInfoWaiting());
    labelTexts(*cells[4], texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "бесплатно"), texts.end());
    EXPECT_TRUE(cells[4]->getCheckMark()->getIsVisible());
    // The last child is drawn on top. The info arrives after the check mark, so it has to be
    // inserted below it rather than appended.
    EXPECT_EQ(cells[4]->getWidgets().back(), cells[4]->getCheckMark())
        << "the gift's info goes under the check mark";
    scene->removeChild(list);
}

TEST_F(GiftsShopTest, ComparatorsChainAsTheShopLists) {
    GiftTpl const gratis(gift(1, 1, "Б", 1, 0));
    GiftTpl const dear(gift(2, 1, "А", 1, 50));
    GiftTpl const premium(gift(3, 1, "В", 1, 1, object({{"moneyType", kReal}})));
    GiftTpl const rare(gift(4, 1, "Г", 2, 1));
    EXPECT_TRUE(giftsSortOnAZ(dear, gratis));
    // A gift never comes before itself; std::sort requires this of a comparator, and breaking it
    // is undefined behaviour.
    EXPECT_FALSE(giftsSortOnAZ(dear, dear));
    // The dearer gift comes first: 50 before 0.
    EXPECT_TRUE(giftsSortOnPrice(dear, gratis));
    // The currency decides before the amount: premium at 1 goes ahead of game money at 50.
    EXPECT_TRUE(giftsSortOnReal(premium, dear)) << "premium money before game money";
    EXPECT_FALSE(giftsSortOnReal(dear, premium));
    EXPECT_TRUE(giftsSortOnQuality(rare, dear));
    // Only the amounts are compared here, 50 against 1, and the currency is ignored, so the result
    // is the reverse of giftsSortOnReal for the same two gifts.
    EXPECT_TRUE(giftsSortOnQuality(dear, premium)) << "equal quality: by price";
}

TEST_F(GiftsShopTest, TabsFollowOrderTextsAndAvailabilityAndAClanOpeningTakesTheClanType) {
    openShop("Pat", 0);
    // Type 2's only gift is personal and unavailable: no tab; type 3 has
    // its text; type 4 is hidden; equal orders keep id order.
    EXPECT_EQ(tabIds(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(window->getTabPanel()->getTabCount(), 3);
    EXPECT_EQ(window->getSelectedTypeId(), 1);
    EXPECT_EQ(window->getTypeTitleLabel()->getString(), "Цветы");
    EXPECT_EQ(window->getGiftPanel()->getRecipientEdit()->getString(), "Pat");
    // The event's 3.0 is the type's id and not the tab's position, which would be 1 among the tabs
    // 1, 3, 5.
    window->onWidgetAction(window->getTabPanel().get(), GUIGiftsWindow::kTabsTag, 326,
                           {0, 0, 3.0f});
    EXPECT_EQ(window->getSelectedTypeId(), 3);
    // Type 3 has a tab only because of its text; there are no gifts to show.
    EXPECT_TRUE(window->getGiftsList()->getCells().empty());
    window->close();
    // Closing empties the tabs and the recipient, so opening the same window again starts afresh
    // instead of adding to the old state.
    EXPECT_EQ(window->getTabPanel()->getTabCount(), 0);
    EXPECT_EQ(window->getGiftPanel()->getRecipientEdit()->getString(), "");

    World::sharedInstance().user().getImpl().availableGifts.insert(21);
    window->openWithData("Орден", 1);
    // Opening for a clan selects type 5 although it is the last tab.
    EXPECT_EQ(window->getSelectedTypeId(), 5);
    // Gift 21 is now available, which gives type 2 its tab, and its order of 1 puts that tab
    // first.
    EXPECT_EQ(tabIds(), (std::vector<int>{2, 1, 3, 5}));
    EXPECT_EQ(window->getGiftPanel()->getRecipientEdit()->getString(), "Орден");
}

TEST_F(GiftsShopTest, GridAndPanelKeepOneSelection) {
    openShop("Pat", 0);
    auto const& list = *window->getGiftsList();
    auto& panel = *window->getGiftPanel();
    // With nothing selected, the hint stands in the gift cell's place and the send button is
    // dimmed.
    EXPECT_FALSE(panel.getGiftCell()->getIsVisible());
    EXPECT_TRUE(panel.getGiftHint()->getIsVisible());
    EXPECT_EQ(panel.getSendButton()->getButtonOpacity(), 128);

    tap(*window->getGiftsList(), 13);
    drain();
    // Every cell is checked, not just the tapped one, so a mark left on another gift would be
    // noticed.
    for (auto const& cell : list.getCells())
        EXPECT_EQ(cell->getCheckMark()->getIsVisible(), cell->getId() == 13) << cell->getId();
    EXPECT_EQ(panel.getSelectedGiftId(), 13);
    EXPECT_TRUE(panel.getGiftCell()->getIsVisible());
    EXPECT_EQ(panel.getGiftCell()->getId(), 13);
    EXPECT_FALSE(panel.getGiftHint()->getIsVisible());
    EXPECT_TRUE(panel.getSendButton()->getIsEnabled());
    EXPECT_EQ(panel.getSendButton()->getButtonOpacity(), 255);
    EXPECT_FALSE(panel.getAnonymousCheckbox()->getIsVisible()) << "gift 13 denies anonymity";
    EXPECT_EQ(panel.getRecipientLabel()->getString(), "Имя получателя:");

    tap(*window->getGiftsList(), 11);
    drain();
    // The checkbox hidden for gift 13 has to come back for a gift that allows anonymity.
    EXPECT_TRUE(panel.getAnonymousCheckbox()->getIsVisible());

    // The fields are filled first so that the clear button has something to erase.
    panel.getSignatureEdit()->setString("С любовью");
    panel.getAnonymousCheckbox()->setIsChecked(true);
    // The panel is checked right after the push, but the grid only after drain(): clearing takes
    // effect in the panel at once and need not have reached the cells yet.
    push(panel, panel.getClearButton().get());
    EXPECT_EQ(panel.getSelectedGiftId(), 0);
    EXPECT_EQ(panel.getRecipientEdit()->getString(), "");
    EXPECT_EQ(panel.getSignatureEdit()->getString(), "");
    EXPECT_FALSE(panel.getAnonymousCheckbox()->getIsChecked());
    EXPECT_FALSE(panel.getSendButton()->getIsEnabled());
    EXPECT_EQ(panel.getSendButton()->getButtonOpacity(), 128);
    drain();
    for (auto const& cell : list.getCells()) EXPECT_FALSE(cell->getIsSelected()) << cell->getId();

    // A clan gift names its recipient field for a clan.
    window->selectTab(5);
    tap(*window->getGiftsList(), 51);
    drain();
    EXPECT_EQ(panel.getRecipientLabel()->getString(), "Название клана:");
}

TEST_F(GiftsShopTest, ASendChecksRecipientAndMoneyThenSendsOnlyWhatWasGiven) {
    // A send is only accepted by a session that is online; offline it would be refused, as a later
    // test shows.
    goOnline();
    openShop("", 0);
    auto& panel = *window->getGiftPanel();
    panel.selectGift(11);

    // Four pushes in a row must each raise one alert and send nothing: no recipient, the user's
    // own nick, too little game money, too little premium money.
    push(panel, panel.getSendButton().get());
    panel.getRecipientEdit()->setString(World::sharedInstance().user().getNick());
    push(panel, panel.getSendButton().get());
    // One short of gift 11's price of 100, the closest amount that must still be refused.
    World::sharedInstance().user().getImpl().money = 99;
    panel.getRecipientEdit()->setString("Pat");
    push(panel, panel.getSendButton().get());
    // Premium money: 5 is below 10.
    panel.selectGift(14);
    push(panel, panel.getSendButton().get());
    ASSERT_EQ(screen->alerts.size(), 4u);
    EXPECT_EQ(screen->alerts[0].text, "Не указано имя получателя");
    EXPECT_EQ(screen->alerts[1].text, "Отправлять подарок себе нельзя");
    for (auto const& alert : screen->alerts) EXPECT_EQ(alert.title, "Покупка подарка");
    // Alerts 2 and 3 are the two about money; each offers a single button, recognised by its tag.
    for (int i : {2, 3}) {
        ASSERT_EQ(screen->alerts[i].buttons.size(), 1u);
        EXPECT_EQ(screen->alerts[i].buttons.front().getTag(), -63);
    }
    // A failed check stops the send before any command is queued.
    EXPECT_TRUE(sent().empty());
    screen->alerts.clear();

    World::sharedInstance().user().getImpl().money = 1000;
    panel.selectGift(11);
    push(panel, panel.getSendButton().get());
    // awaitSent() returns the commands sent so far, so the next send is looked for at index 1 of a
    // list of two.
    auto commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "gift");
    EXPECT_EQ(static_cast<int>(commands[0]["giftTplId"]), 11);
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "Pat");
    // An unsigned, open gift leaves both fields out altogether instead of sending them empty or
    // false.
    EXPECT_EQ(commands[0].find("note"), nullptr);
    EXPECT_EQ(commands[0].find("anonym"), nullptr);
    EXPECT_EQ(panel.getRecipientEdit()->getString(), "Pat") << "the panel keeps its contents";

    int const seq = panel.getSentSeq();
    // The status is true, so only the differing number can keep the alert away.
    Model::sharedInstance()->dispatchEvent(Evt(17), {{"seq", seq + 1}, {"status", true}});
    EXPECT_TRUE(screen->alerts.empty()) << "another command's reply";
    Model::sharedInstance()->dispatchEvent(Evt(17), {{"seq", seq}, {"status", true}});
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Подарок");
    EXPECT_EQ(screen->alerts[0].text, "Подарок Ёлка отправлен пользователю Pat");
    // The first reply used up the awaited number, so the same event again finds nobody waiting.
    Model::sharedInstance()->dispatchEvent(Evt(17), {{"seq", seq}, {"status", true}});
    EXPECT_EQ(screen->alerts.size(), 1u) << "answered once";

    // Signed and anonymous, to a name with mark-up in it.
    panel.getRecipientEdit()->setString("<b>Pat</b>");
    panel.getSignatureEdit()->setString("Привет");
    panel.getAnonymousCheckbox()->setIsChecked(true);
    push(panel, panel.getSendButton().get());
    commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(static_cast<std::string>(commands[1]["note"]), "Привет");
    EXPECT_TRUE(static_cast<bool>(commands[1]["anonym"]));
    Model::sharedInstance()->dispatchEvent(Evt(17),
                                           {{"seq", panel.getSentSeq()}, {"status", false}});
    // The one alert is still the earlier success. A refusal is silent but ends the waiting too, as
    // the number of -1 shows.
    EXPECT_EQ(screen->alerts.size(), 1u) << "a refused gift shows nothing";
    EXPECT_EQ(panel.getSentSeq(), -1);
}

TEST_F(GiftsShopTest, ARefusedSendWaitsForNoReply) {
    // Offline the session refuses the command: no number to wait for.
    openShop("Pat", 0);
    auto& panel = *window->getGiftPanel();
    panel.selectGift(11);
    push(panel, panel.getSendButton().get());
    EXPECT_EQ(panel.getSentSeq(), -1);
    // The reply carries the session's current number. If the panel had taken that number despite
    // the refusal, this event would bring up a success alert for a gift that was never sent.
    Model::sharedInstance()->dispatchEvent(
        Evt(17), {{"seq", Morvik::Network::Default::getSeq()}, {"status", true}});
    EXPECT_TRUE(screen->alerts.empty());
}

TEST_F(GiftsShopTest, TheSuccessAlertEscapesTheTypedRecipient) {
    goOnline();
    // The mark-up comes in with the opening call, which puts it into the recipient field just as
    // typing would.
    openShop("<b>x</b>", 0);
    auto& panel = *window->getGiftPanel();
    panel.selectGift(11);
    push(panel, panel.getSendButton().get());
    awaitSent(1);
    Model::sharedInstance()->dispatchEvent(Evt(17),
                                           {{"seq", panel.getSentSeq()}, {"status", true}});
    ASSERT_EQ(screen->alerts.size(), 1u);
    // Only the absence of a raw "<b>" is required; the exact escaped form is left open.
    EXPECT_EQ(screen->alerts[0].text.find("<b>"), std::string::npos) << screen->alerts[0].text;
}

// The lengths that scale with the screen: the cell title's line spacing and
// the caption frame's inset from the window's width.
TEST_F(GiftsShopTest, TheTitleSpacingAndTheCaptionInsetScaleWithTheScreen) {
    auto list = GUIGiftsList::giftsList(int(XY(1100)) + 10, int(XY(900)));
    list->setData();
    list->setFilter(1);
    ASSERT_FALSE(list->getCells().empty());
    // Gift 14 is the first cell by its quality, so its title is the one to look for.
    GUILabel const* title = findLabel(*list->getCells()[0], "Жемчуг");
    ASSERT_NE(title, nullptr);
    // The spacing is negative, which draws the title's lines closer together. It is cut to a whole
    // number before the sign is changed, and the expectation has to round the same way.
    EXPECT_EQ(title->getLineSpace(), -int(XY(4)));

    openShop("", 0);
    ASSERT_TRUE(window->getCaptionFrame());
    // The inset is converted to whole pixels before it is subtracted, so the comparison is exact
    // at any screen scale.
    EXPECT_EQ(window->getCaptionFrame()->getWidth(), window->getWidth() - int(XY(8)));
}

} // namespace
