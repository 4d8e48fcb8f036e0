// The lot table: what each cell shows for which lot, the row and header
// built from the columns (names, separators, short titles, the chosen
// column), their skins drawn brighter when selected or chosen, and the
// actions panel's controls for each kind of lot.
#include "gui/trade/auction/AuctionTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/trade/auction/GUIAuctionPlayerButton.h"
#include "gui/windows/trade/auction/GUILotActionsPanel.h"
#include "gui/windows/trade/auction/GUILotCells.h"
#include "gui/windows/trade/auction/GUILotRows.h"

#include <map>

namespace {

using namespace auctiontest;

// The text of a widget's hint, or "" when it has none, so comparing with "" checks that there is
// no hint.
std::string hintOf(GUIWidget const& widget) {
    return getEventData<std::string>(widget.getAltData(), "text", "");
}

// The lots here are built locally from raw rows. Unless a test says otherwise they belong to
// "Продавец", while the player is "Игрок", so they count as somebody else's.
class LotTableTest : public AuctionTest {
protected:
    void SetUp() override {
        AuctionTest::SetUp();
        if (IsSkipped()) return;
        // Template 7 has a level and a quality. Template 8 has level 0 and no quality, which leads
        // the cells into their fallbacks.
        setTemplates({object({{"id", 7}, {"title", "SWORD"}, {"level", 12}, {"quality", 1}}),
                      object({{"id", 8}, {"title", "ROPE"}, {"level", 0}})});
        // A lot counts as the player's own when its seller's nick equals this one.
        World::sharedInstance().user().setNick("Игрок");
    }
    // A lot with id 1. The extras are keys of the raw row, such as "price", "bid" or "status";
    // pieces is the number of items in the lot.
    static Lot make(std::initializer_list<std::pair<std::string const, core::Amf>> extra = {},
                    int pieces = 1, int tpl = 7) {
        return Lot(lot(1, tpl, "Продавец", extra, pieces));
    }
    // A lot sold by the game itself, with the number left stored as the item's count in the place
    // "shop". The flag decides between the two kinds, huckster and shop.
    static Lot npc(int left, bool huckster = false) {
        Lot out = make({}, 1);
        // The item is changed in a local copy and has to be set back, or the lot would keep its
        // old count.
        ItemData item = out.getItem();
        item.setPlaceCount("shop", left);
        out.setItem(item);
        (huckster ? out.setHucksterItem(true) : out.setShopItem(true));
        return out;
    }
    static constexpr engine::Size kCell{200, 60};
};

TEST_F(LotTableTest, CellsShowCountsTimesLevelsAndPricesPerPiece) {
    // Counts from a thousand up are shortened, 1500 to "1.5k" and 15000 to "15k", while 999 stays
    // as it is. A shop lot with 0 left shows "*", and the huckster lot shows the pieces sold at
    // once before the number left, "1/20k".
    struct Count {
        Lot lot;
        std::string text;
    } const counts[] = {
        {make({}, 1500), "1.5k"},    {make({}, 15000), "15k"},
        {make({}, 999), "999"},      {npc(0), "*"},
        {npc(20000, true), "1/20k"},
    };
    for (auto const& c : counts)
        EXPECT_EQ(GUILotIcon::lotIcon(c.lot)->getCountLabel()->getString(), c.text) << c.text;

    // Both ordinary times fit twice the value plus 2: 0 gives 2 and 11.5 gives 25. The huge one
    // must stop at the largest int instead of overflowing in the conversion. A status replaces the
    // time, even when a time is given as for "cancel".
    struct Time {
        Lot lot;
        std::string text, color;
        bool bold;
    } const times[] = {
        {make({{"time", 0.0}}), "менее <b>2</b> ч.", "standart", false},
        {make({{"time", 11.5}}), "менее <b>25</b> ч.", "standart", false},
        {make({{"time", 1e300}}), "менее <b>2147483647</b> ч.", "standart", false},
        {make({{"status", "normal"}}), "Завершен", "brown", true},
        {make({{"status", "buyout"}}), "Выкуплен", "brown", true},
        {make({{"status", "cancel"}, {"time", 5.0}}), "Отменен", "standart", true},
        {npc(3), "-", "standart", false},
    };
    for (auto const& c : times) {
        auto cell = GUIColTime::colTime(kCell, c.lot);
        EXPECT_EQ(cell->getText(), c.text);
        EXPECT_EQ(cell->getColorName(), c.color) << c.text;
        EXPECT_EQ(cell->getIsBold(), c.bold) << c.text;
    }

    // Level 0 is drawn as a dash with the opacity lowered to 192, not as the number 0.
    auto dimmed = GUIColLevel::colLevel(kCell, make({}, 1, 8));
    EXPECT_EQ(dimmed->getLabel()->getString(), "-");
    EXPECT_EQ(dimmed->getLabel()->getOpacity(), 192);
    EXPECT_EQ(GUIColLevel::colLevel(kCell, make())->getLabel()->getString(), "12");

    // Rounded up; a lot without pieces shows the amount (no division by 0).
    struct Piece {
        // 10 for 3 pieces is 3.33 each and shows 4; 8 for 4 divides evenly and stays 2.
        int price, pieces;
        std::string hint;
    } const pieces[] = {
        {10, 3, "{money 4}"}, {10, 1, "{money 10}"}, {8, 4, "{money 2}"}, {10, 0, "{money 10}"}};
    for (auto const& c : pieces)
        EXPECT_EQ(hintOf(*GUIColBid::colBid(kCell, make({{"price", c.price}}, c.pieces))),
                  "Цена за штуку: " + c.hint)
            << c.price << "/" << c.pieces;
    // 301 for 2 pieces is 150.5 and rounds up to 151. The other money type changes the tag in the
    // hint from "money" to "real".
    auto real = make({{"buyout", 301}}, 2);
    real.setMoneyType(storetest::kReal);
    EXPECT_EQ(hintOf(*GUIColBuyout::colBuyout(kCell, real)), "Цена за штуку: {real 151}");
    // A buyout of 0 means that the lot has none, so there is no price per piece to hint at.
    EXPECT_EQ(hintOf(*GUIColBuyout::colBuyout(kCell, make({{"buyout", 0}}))), "");
    EXPECT_EQ(hintOf(*GUIColBid::colBid(kCell, npc(3))), "") << "an NPC lot has no bid";
}

TEST_F(LotTableTest, TheBidStateAndTheTitleCellFollowTheLot) {
    // With both flags set "bid" wins: the player did bid, but was outbid. With "myBid" alone the
    // player's bid still leads, and with neither flag there is no state label at all.
    auto outbid = GUIColBid::colBid(kCell, make({{"bid", true}, {"myBid", true}}));
    ASSERT_TRUE(outbid->getStateLabel());
    EXPECT_EQ(outbid->getStateLabel()->getString(), "Перебита");
    EXPECT_EQ(outbid->getStateLabel()->getColor(), Gui::Default::Color("brown"));
    auto mine = GUIColBid::colBid(kCell, make({{"myBid", true}}));
    EXPECT_EQ(mine->getStateLabel()->getString(), "Ваша ставка");
    EXPECT_EQ(mine->getStateLabel()->getColor(), Gui::Default::Color("green"));
    EXPECT_FALSE(GUIColBid::colBid(kCell, make())->getStateLabel());

    // The last argument leaves the seller's nick out when true, as the null label further down
    // shows.
    auto title = GUIColTitle::colTitle(kCell, make(), false);
    EXPECT_EQ(title->getNickLabel()->getString(), "Продавец");
    EXPECT_EQ(title->getNickLabel()->getColor(), (engine::Color3B{64, 64, 64}));
    EXPECT_EQ(title->getNameLabel()->getString(), "SWORD");
    EXPECT_EQ(title->getNameLabel()->getColor(), (engine::Color3B{0, 255, 0})) << "quality 1";
    // The bottom is measured upwards, so the larger value is the higher label.
    EXPECT_GT(title->getNameLabel()->getBottom(), title->getNickLabel()->getBottom())
        << "the name above the nick";
    auto npcTitle = GUIColTitle::colTitle(kCell, npc(2), false);
    EXPECT_EQ(npcTitle->getNickLabel()->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_FALSE(GUIColTitle::colTitle(kCell, make(), true)->getNickLabel());
    // The expected colour is read from a fresh label of the same font, so the check holds whatever
    // that default is.
    auto plain = GUIColTitle::colTitle(kCell, make({}, 1, 8), true);
    EXPECT_EQ(
        plain->getNameLabel()->getColor(),
        GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, true)->getColor())
        << "no quality: the label's own colour";
}

TEST_F(LotTableTest, TheIconOpensTheItemInformationForTheLot) {
    // Stands in for the GUI root: it keeps the payloads of the item windows asked for and opens
    // nothing. The other methods give neutral answers.
    struct Root : GUIRoot {
        GUIFrame* frame = nullptr;
        std::vector<EventData> opened;
        GUIFrame* rootFrame() override { return frame; }
        bool isFightMode() const override { return false; }
        int showAltForWidget(GUIWidget*, EventData const&) override { return 0; }
        void hideAltForWidget(int) override {}
        void openItemInfo(EventData const& payload) override { opened.push_back(payload); }
    };
    auto root = std::make_shared<Root>();
    root->frame = gui.get();
    std::weak_ptr<GUIRoot> previous = GUIRoot::current();
    GUIRoot::install(root);
    // The count shows once the picture does.
    setTemplates({object({{"id", 7}, {"picture", inventorytest::kIcon}}), object({{"id", 8}})});
    // Template 7 now has a picture and template 8 has none. A count without its icon would float
    // in an empty cell, so it stays hidden there.
    EXPECT_TRUE(GUILotIcon::lotIcon(make())->getCountLabel()->getIsVisible());
    EXPECT_FALSE(GUILotIcon::lotIcon(make({}, 1, 8))->getCountLabel()->getIsVisible());
    // The price of 55 and the 3 pieces serve as marks by which the lot and its item are recognised
    // in the payload.
    Lot const target = make({{"price", 55}}, 3);
    auto icon = GUILotIcon::lotIcon(target);
    icon->onWidgetAction(icon.get(), 0, EvtWidgetPush, {});
    GUIRoot::install(previous);
    ASSERT_EQ(root->opened.size(), 1u);
    EventData const& payload = root->opened[0];
    EXPECT_EQ(getEventData<int>(payload, "itemTplId", 0), 7);
    EXPECT_EQ(getEventData<std::string>(payload, "place", ""), "auction");
    EXPECT_EQ(getEventData<Lot>(payload, "lot", Lot()).getPrice(), 55);
    // The item travels with its pieces counted under the place "auction", the same name that the
    // payload gives as its place.
    EXPECT_EQ(getEventData<ItemData>(payload, "itemData", ItemData()).getPlaceCount("auction"), 3);
}

// A column is its key, its full title, its short title and its width. The key picks the cell's
// type, and one that no cell answers to is left out instead of failing.
TEST_F(LotTableTest, RowsAndHeaderAreBuiltFromTheColumns) {
    std::list<LotColumn> const columns = {{"title", "", "", 300, 0},
                                          {"price", "", "", 100, 0},
                                          {"bogus", "", "", 50, 0},
                                          {"buyout", "", "", 120, 0}};
    // A template this client does not know still names the row.
    auto row = GUILotItem::lotItem(make({}, 1, 77), columns);
    EXPECT_EQ(row->getModuleName(), "auction_lot_77");
    std::vector<int> separators;
    int cells = 0;
    // Separators are told from cells by their type; whatever else the row holds counts as a cell.
    for (auto const& child : row->getWidgets()) {
        if (auto* separator = dynamic_cast<GUISeparator*>(child.get()))
            separators.push_back(separator->getLeft());
        else
            ++cells;
    }
    EXPECT_EQ(cells, 3) << "the unknown key is skipped";
    // They stand where the next cell begins: after the title at 300 and after the price at 300 +
    // 100. The unknown column brings no separator, and none follows the last cell.
    EXPECT_EQ(separators, (std::vector<int>{300, 400}));
    EXPECT_FALSE(GUILotItem::createColumn({"bogus", "", "", 10, 0}, make(), 10));

    // The full title when it fits, else the short one (wider or not).
    auto fits = GUIColumnHeader::columnHeader({"time", "AB", "ABCDEFGH", 60, 0}, 40);
    EXPECT_EQ(fits->getLabel()->getString(), "AB");
    // Twelve letters do not fit into a width of 30, so the short title is taken. It is not
    // measured in its turn, which is why even a longer one is shown.
    auto cut =
        GUIColumnHeader::columnHeader({"title", "ABCDEFGHIJKL", "ABCDEFGHIJKLMN", 30, 0}, 40);
    EXPECT_EQ(cut->getLabel()->getString(), "ABCDEFGHIJKLMN");

    // The chosen key "level" is not among these columns, so no header may be marked. The header
    // must also do without a page.
    auto none = GUILotsHeader::lotsHeader(nullptr, columns, "level");
    for (auto const& child : none->getWidgets()) EXPECT_FALSE(child->getIsSelected());
}

// Reusing a row saves building its cells anew, but works only while the new lot needs the same
// widgets. canShow() answers that question and has to be asked before show().
TEST_F(LotTableTest, ARowShowsAnotherLotAsARowMadeForItWhenItsCellsAreOfTheSameMake) {
    std::list<LotColumn> const columns = {{"title", "", "", 300, 0},
                                          {"time", "", "", 100, 0},
                                          {"level", "", "", 60, 0},
                                          {"price", "", "", 150, 0},
                                          {"buyout", "", "", 150, 0}};
    // These lots differ from make()'s in id and mostly in nick, so a cell that show() forgot to
    // update would give itself away.
    auto other = [](int id, int tpl, std::string const& nick,
                    std::initializer_list<std::pair<std::string const, core::Amf>> extra,
                    int pieces = 1) { return Lot(lot(id, tpl, nick, extra, pieces)); };
    // Reuse holds when the template is the same and the optional parts match: a bid state on both
    // sides or on neither, a buyout on both or on neither, a player's lot for a player's lot.
    // Texts, colours and counts may change freely, as from "myBid" to "bid" or from "normal" to
    // "cancel".
    struct Case {
        Lot from;
        Lot to;
        bool shows;
    } const cases[] = {
        {make({{"time", 2.0}}),
         other(5, 7, "Другой продавец", {{"time", 7.5}, {"price", 123456}}, 3), true},
        {make({{"bid", true}}, 1, 8), other(5, 8, "Б", {{"bid", true}, {"buyout", 99}}), true},
        {make({{"myBid", true}}), other(5, 7, "Б", {{"bid", true}}), true},
        {make({{"status", "normal"}}), other(5, 7, "Б", {{"status", "cancel"}}, 20000), true},
        {make({{"buyout", 0}}), other(5, 7, "Б", {{"buyout", 0}, {"price", 1}}), true},
        {make(), other(5, 8, "Б", {}), false},
        {make(), other(5, 7, "Б", {{"bid", true}}), false},
        {make({{"bid", true}}), other(5, 7, "Б", {}), false},
        {make(), other(5, 7, "Б", {{"buyout", 0}}), false},
        {make({{"buyout", 0}}), other(5, 7, "Б", {}), false},
        {make(), npc(3), false},
        {npc(3), make(), false},
    };
    for (auto const& c : cases) {
        auto row = GUILotItem::lotItem(c.from, columns);
        ASSERT_EQ(row->canShow(c.to, columns), c.shows)
            << c.from.getUser().getNick() << " -> " << c.to.getUser().getNick();
        // A row that cannot show the lot must not be given it, so the refused cases end here.
        if (!c.shows) continue;
        row->show(c.to);
        // A row built from scratch for the same lot is the measure: the reused one must look
        // exactly like it.
        auto const made = GUILotItem::lotItem(c.to, columns);
        EXPECT_EQ(guitest::lookOf(*row), guitest::lookOf(*made));
        // The look does not reveal which lot a tap would act on. The row, the title cell and its
        // icon each keep a lot of their own, and all three must have moved on to the new one; the
        // icon opens the item information from its copy.
        EXPECT_EQ(row->getLot().getId(), c.to.getId());
        for (auto const& cell : row->getWidgets())
            if (auto* title = dynamic_cast<GUIColTitle*>(cell.get())) {
                EXPECT_EQ(title->getLot().getId(), c.to.getId());
                EXPECT_EQ(title->getIcon()->getLot().getId(), c.to.getId());
            }
    }
    // The cells are laid out for fixed widths, so a changed width rules out reuse even for an
    // identical lot.
    std::list<LotColumn> narrower = columns;
    narrower.front().width = 200;
    EXPECT_FALSE(GUILotItem::lotItem(make(), columns)->canShow(make(), narrower));
}

TEST_F(LotTableTest, TheChosenColumnQueriesOnlyWhenItChanges) {
    auto page = makePage();
    auto const& header = *page->getLotsHeader();
    // The header cells by column key. The pointers are borrowed from the header and hold as long
    // as it keeps its widgets.
    std::map<std::string, GUIColumnHeader*> titles;
    for (auto const& child : header.getWidgets())
        if (auto* title = dynamic_cast<GUIColumnHeader*>(child.get()))
            titles[title->getKey()] = title;
    ASSERT_EQ(titles.size(), 5u);
    EXPECT_TRUE(titles["buyout"]->getIsSelected());
    // "buyout" is the order the page starts with, so pushing its header again must not send a
    // query.
    page->getLotsHeader()->onWidgetAction(titles["buyout"], GUILotsHeader::kColumnTag,
                                          EvtWidgetPush, {});
    // A command that should not come cannot be waited for, so the test lets the network run for a
    // fixed time and then looks.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(sent().empty());
    page->getLotsHeader()->onWidgetAction(titles["level"], GUILotsHeader::kColumnTag, EvtWidgetPush,
                                          {});
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["order"]), "level");
    EXPECT_TRUE(titles["level"]->getIsSelected());
    EXPECT_FALSE(titles["buyout"]->getIsSelected());
    // The columns of header and rows line up, the list's margins aside.
    auto const& head = page->getHeaderColumns();
    auto const& rows = page->getRowColumns();
    // The header has to cover the list's left margin as well: with a margin of 4, a row column of
    // 100 needs a header column of 104 for their edges to meet.
    EXPECT_EQ(head.front().width, rows.front().width + page->getLotsList()->getClientLeft());
    EXPECT_EQ(head.back().width + 2, rows.back().width + page->getLotsList()->getClientRight());
}

TEST_F(LotTableTest, TheSelectedRowAndTheChosenColumnProbeBrighter) {
    // Hidden so that the main GUI does not cover the probed pixels or add to them; it is shown
    // again at the end, as the other tests expect it.
    gui->setIsVisible(false);
    // The sum of red, green and blue at one pixel, from 0 to 765. The margin of 60 used below
    // keeps small drawing differences from passing as a highlight.
    auto brightness = [](engine::FramePixels const& f, int x, int y) {
        auto const p = gltest::pixel(f, x, y);
        return p[0] + p[1] + p[2];
    };
    auto row = GUILotItem::lotItem(make(), {{"level", "", "", 60, 0}});
    row->setPosition(0, 0, AnchorDefault);
    scene->addChild(row, 50);
    // The same pixel is read before and after the selection, so the cell's own content and the
    // background cancel out.
    int const dim = brightness(frame(), 30, 40);
    row->setIsSelected(true);
    int const lit = brightness(frame(), 30, 40);
    EXPECT_GT(lit, dim + 60);
    // Taken out of the scene before the header is placed at the same spot and depth.
    scene->removeChild(row, true);

    auto header = GUILotsHeader::lotsHeader(
        nullptr, {{"time", "", "", 30, 0}, {"level", "", "", 30, 0}}, "level");
    header->setPosition(0, 0, AnchorDefault);
    scene->addChild(header, 50);
    // One frame serves both probes: x 15 lies in the middle of the first column of 30, and x 45 in
    // the middle of the second, the chosen one.
    auto f = frame();
    EXPECT_GT(brightness(f, 45, 20), brightness(f, 15, 20) + 60) << "the chosen column";
    scene->removeChild(header, true);
    gui->setIsVisible(true);
}

TEST_F(LotTableTest, ThePanelShowsWhatTheLotAllows) {
    auto page = makePage();
    auto& panel = *page->getActionsPanel();
    // A control that was never created counts as not shown, so the same check works for pages that
    // lack it.
    auto shown = [](auto const& widget) { return widget && widget->getIsVisible(); };

    // The bid field starts from "minPrice" where the lot has one, here 500 in spite of the price
    // of 700. Without it the current price is taken, as the next lot shows.
    panel.setData(make({{"minPrice", 500}, {"price", 700}}));
    EXPECT_TRUE(shown(panel.getSellerButton()));
    EXPECT_EQ(panel.getSellerButton()->getPlayerLabel()->getString(), "Продавец");
    EXPECT_TRUE(shown(panel.getBidField()));
    EXPECT_TRUE(shown(panel.getBidButton()));
    EXPECT_EQ(panel.getBidButton()->getModuleName(), "button_lot_bid");
    EXPECT_EQ(panel.getBuyoutButton()->getModuleName(), "button_lot_buyout");
    EXPECT_EQ(panel.getBidField()->getPrice(), 500);
    panel.setData(make({{"price", 700}}));
    EXPECT_EQ(panel.getBidField()->getPrice(), 700);
    EXPECT_EQ(panel.getBidField()->getCaption()->getString(), "Текущая\nставка:");

    // Which controls each lot brings up. An own lot has none of them; the nick is compared with
    // its case, so "игрок" is another player. A leading bid cannot be raised by its owner, a
    // buyout of 0 has no button, and an NPC lot is bought by count without a seller or a bid.
    struct Case {
        char const* name;
        Lot lot;
        bool seller, bid, buyout, count;
    } const cases[] = {
        {"own", Lot(lot(1, 7, "Игрок")), false, false, false, false},
        {"other case", Lot(lot(1, 7, "игрок")), true, true, true, false},
        {"my bid", make({{"myBid", true}}), true, false, true, false},
        {"no buyout", make({{"buyout", 0}}), true, true, false, false},
        {"npc", npc(4), false, false, true, true},
    };
    for (auto const& c : cases) {
        // One panel goes through all the cases, so each lot must also hide what the one before it
        // had shown.
        panel.setData(c.lot);
        EXPECT_EQ(shown(panel.getSellerButton()), c.seller) << c.name;
        EXPECT_EQ(shown(panel.getBidField()), c.bid) << c.name;
        EXPECT_EQ(shown(panel.getBidButton()), c.bid) << c.name;
        EXPECT_EQ(shown(panel.getBuyoutButton()), c.buyout) << c.name;
        EXPECT_EQ(shown(panel.getCountChooser()), c.count) << c.name;
    }
    // Relies on the NPC lot being the last case: its 4 pieces left are the amount offered.
    EXPECT_EQ(panel.getCountChooser()->getAmount(), 4);
    // The argument asks for the overflow label in place of the lot's controls; the panel then
    // holds an empty lot with id 0.
    panel.clear(true);
    EXPECT_TRUE(shown(panel.getOverflowLabel()));
    EXPECT_FALSE(shown(panel.getBuyoutButton()));
    EXPECT_EQ(panel.getLot().getId(), 0);

    // The own lots' page: cancel or clean, never both.
    auto own = makePage("myLots");
    auto& mine = *own->getActionsPanel();
    EXPECT_FALSE(mine.getSellerButton());
    ASSERT_TRUE(mine.getCancelButton());
    // The "cancel" flag of the row decides: with it the lot can still be withdrawn, without it the
    // finished lot can be cleaned away.
    mine.setData(Lot(lot(1, 7, "Игрок", {{"cancel", true}, {"status", "normal"}})));
    EXPECT_TRUE(shown(mine.getCancelButton()));
    EXPECT_FALSE(shown(mine.getCleanButton()));
    mine.setData(Lot(lot(1, 7, "Игрок", {{"status", "normal"}})));
    EXPECT_FALSE(shown(mine.getCancelButton()));
    EXPECT_TRUE(shown(mine.getCleanButton()));
    // With no lot selected the clean button depends on the page's history, which is still empty at
    // this point.
    mine.clear(false);
    EXPECT_FALSE(shown(mine.getCleanButton())) << "no history yet";
    EXPECT_FALSE(makePage("myBids")->getActionsPanel()->getCancelButton());

    // Clean without a lot: "lotId" 0 is left out. The next reply holds a
    // finished lot: the page has history, and the button shows unselected.
    answerLots(object({{"1", lot(1, 7, "Игрок", {{"status", "buyout"}})}}));
    // The event goes to the panel directly, so the button works here although it is hidden. The
    // server's answer had to be set beforehand, as the query that follows the cleaning picks it
    // up.
    mine.onWidgetAction(mine.getCleanButton().get(), 0, EvtWidgetPush, {});
    auto const commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "auctionClean");
    EXPECT_EQ(static_cast<std::string>(commands[0]["mode"]), "myLots");
    EXPECT_FALSE(commands[0].isset("lotId"));
    EXPECT_EQ(static_cast<std::string>(commands[1]["cmd"]), "auctionQuery") << "its reply";
    EXPECT_EQ(static_cast<std::string>(commands[1]["mode"]), "myLots");
    // The one lot in the answer has the status "buyout", thus finished, and that is what gives the
    // page its history and brings the button back without a selection.
    EXPECT_TRUE(own->getHasHistory());
    EXPECT_TRUE(shown(mine.getCleanButton()));
}

} // namespace
