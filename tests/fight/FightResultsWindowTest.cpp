// The fight results window and its blocks: grid sizing, the header and the
// summary by outcome, the list height cap, the open and close events, the
// damaged items grid, the sale that survives a bag event and goes out once,
// skinning a carcass against the game peer, the carcass alert, and the
// backdrop that dims the main GUI.
#include "fight/FightScreensTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "fight/gui/results/AwardBlocks.h"
#include "fight/gui/results/DropAwards.h"
#include "fight/gui/results/GUIFightAwards.h"
#include "fight/gui/results/GUIFightResults.h"
#include "fight/gui/results/NegativeAwards.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "platform/engine/SoundEngine.h"
#include "platform/gl/DrawPrimitives.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

namespace {

using namespace fightgui_test;
using core::Amf;

// Opens the real results window on the shared World and Model, feeds it results built as Amf
// records, and reads back its widgets, its events and the commands the peer got. The fixture lays
// down fonts, a cell picture and item templates; a test then fills the bag, calls makeGui if it
// needs the main GUI, and only then make, which picks the window's parent by whether a GUI exists.
// Scheduled events reach their listeners when drain runs the Model, while frames moves time on.
// TearDown empties the shared state again.
constexpr char kCell[] = "static/data/gui/bottom/bottom_cell.png";

// The events of those codes scheduled on Model, in order.
class EventLog : public EventListener {
public:
    // The log registers itself by plain pointer, so it has to stay where it was built for as long
    // as it listens.
    explicit EventLog(std::initializer_list<int> codes) {
        for (int code : codes) {
            codes_.push_back(static_cast<Evt>(code));
            Model::sharedInstance()->addEventListener(codes_.back(), this);
        }
    }
    // Model is shared and outlives the log, so a registration left behind would point at a dead
    // object. A log local to a test is gone before TearDown closes the window, so that close is
    // not recorded.
    ~EventLog() override {
        for (Evt evt : codes_) Model::sharedInstance()->removeEventListener(evt, this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override {
        seen.push_back(static_cast<int>(evt));
    }
    std::vector<int> seen;

private:
    std::vector<Evt> codes_;
};

class FightResultsWindowTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        // A skip in the base SetUp returns from that function only; without this check the rest
        // would run with nothing set up.
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        // Both names get the contents of normal.fnt. The source is opened afresh on each pass
        // because copying its buffer reads it to the end.
        for (char const* name : {"small_outlined.fnt", "small_gradient.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        picture(kCell, 40, 40); // 80 × 80 on screen
        // Prices are picked for the sale test: with the refund rate of 0.5, one piece of item 1
        // brings 5 and one of item 3 only half a coin, while item 2 may not be dropped. The
        // maximum durability of 10 makes bagItem's default a whole item.
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(object({
            {"1", object({{"id", 1}, {"price", 10}, {"maxDurability", 10}})},
            {"2", object({{"id", 2}, {"price", 3}, {"denyDrop", true}, {"maxDurability", 10}})},
            {"3", object({{"id", 3}, {"price", 1}, {"maxDurability", 10}})},
        })));
        World::sharedInstance().setSettings(Settings(object({{"removeEnchantRefundRate", 0.5}})));
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        // Comes first because dropWindow looks at gui to find the window's parent; once gui is
        // reset it would turn to the scene instead.
        dropWindow();
        World::sharedInstance().user().getBag().getItems().clear();
        if (gui) {
            World::sharedInstance().setGui(nullptr, nullptr);
            scene->removeChild(gui);
            MainGUI::install(nullptr);
            gui.reset();
        }
        Model::sharedInstance()->clear();
        FightScreensTest::TearDown();
    }

    // Puts an item straight into the player's bag, replacing one with the same id, and raises no
    // event. Durability runs against the templates' 10: 0 is broken, 5 is worn, 10 is whole.
    static void bagItem(std::string const& id, int tpl, int count, int durability = 10) {
        ItemData item(object({{"id", id},
                              {"itemTplId", tpl},
                              {"durability", durability},
                              {"place", object({{"bag", count}})}}));
        item.refreshArticle();
        World::sharedInstance().user().getBag().getItems()[id] = item;
    }
    // Creates the window without opening it. An earlier window must go through dropWindow first,
    // or the fixture loses its only handle for detaching it.
    GUIFightResults& make() {
        window = GUIFightResults::fightResults();
        if (gui)
            gui->addWidget(window, 5);
        else
            scene->addChild(window);
        return *window;
    }
    // Closes the window before detaching it and does nothing when there is none, so a test may
    // call it and TearDown may call it again. It must choose the same parent as make did, so gui
    // may not change in between.
    void dropWindow() {
        if (!window) return;
        window->close();
        if (gui)
            gui->removeWidget(window);
        else
            scene->removeChild(window);
        window.reset();
    }
    // Must run before make, or the window is attached to the scene and dropWindow later looks for
    // it in the GUI.
    void makeGui() {
        gui = MainGUI::create();
        gui->setWidthAndHeight(gltest::kFrame, gltest::kFrame);
        scene->addChild(gui);
        MainGUI::install(gui);
    }
    // Delivers what was scheduled on Model while passing no time, so timers do not move.
    static void drain() { Model::sharedInstance()->update(0); }
    void tap(GUIWidget& widget) {
        engine::Point const p = widget.convertToWorldSpace({4, 4});
        widget.touchesBegan(at(p.x, float(gltest::kFrame) - p.y));
        widget.touchesEnded(at(p.x, float(gltest::kFrame) - p.y));
        frames(2);
    }

    std::shared_ptr<GUIFightResults> window;
    std::shared_ptr<MainGUI> gui;
};

TEST_F(FightResultsWindowTest, AGridTakesTheColumnsThatFitAndTheRowsItNeeds) {
    auto cells = GUIItemCells::createItemCells(kCell, 1, 1, "bag");
    ASSERT_EQ(cells->getCellWidth(), 80);
    struct Case {
        int total, width, columns, rows;
    };
    // With cells of 80, a width of 340 holds four (320) but not five (400), so 7 items need 2
    // rows. Three items take three columns, not four. A width of 83 holds one cell and makes 5
    // rows; 40 holds none, which gives an empty grid.
    for (Case c : {Case{7, 340, 4, 2}, Case{3, 340, 3, 1}, Case{0, 340, 0, 0}, Case{5, 83, 1, 5},
                   Case{5, 40, 0, 0}}) {
        // The same grid is resized from case to case, so growing again after the empty 0 by 0 size
        // is covered too.
        resizeCellsByTotal(cells, c.total, c.width);
        EXPECT_EQ(cells->getColumns(), c.columns) << c.total << " in " << c.width;
        EXPECT_EQ(cells->getRows(), c.rows) << c.total << " in " << c.width;
    }
}

TEST_F(FightResultsWindowTest, TheHeaderTheSoundAndTheSummaryFollowTheOutcome) {
    struct Case {
        char const* name;
        bool finish;
        int winner;
        char const* ribbon; // empty: no header
        char const* sound;  // empty: silent
    };
    // The player is on team 1 in every case, so winner 1 is a win and winner 2 a loss. A draw,
    // winner 0, shares the red ribbon of a loss but has no sound, and an unfinished fight has
    // neither.
    for (Case c : {Case{"win", true, 1, "ribbonGreen.png", "morvik_win"},
                   Case{"lose", true, 2, "ribbonRed.png", "morvik_lose"},
                   Case{"draw", true, 0, "ribbonRed.png", ""}, Case{"left", false, 0, "", ""}}) {
        SCOPED_TRACE(c.name);
        // Forgets the effects of the previous case, which would otherwise count as played in this
        // one.
        engine::SoundEngine::shared().reset();
        make();
        window->openWithResults(FightResultVO(object({{"fightId", std::string("f-") + c.name},
                                                      {"finish", c.finish},
                                                      {"winnerTeam", c.winner},
                                                      {"team", 1},
                                                      {"dmg", 250},
                                                      {"killCnt", 3}})),
                                0);
        frames(2);
        EXPECT_TRUE(window->isOpen());
        EXPECT_EQ(window->getSummaryText()->getText(),
                  "Вы нанесли урон: {sys 250, 0xA80000}   \nВы убили: {sys 3, 0xA80000}");
        EXPECT_EQ(window->getStatsButton()->getIsVisible(), c.finish);
        EXPECT_EQ(window->getStatusLabel()->getString(), c.finish ? "" : "Вы покинули бой");
        ASSERT_EQ(window->getHeaderFrame() != nullptr, *c.ribbon != 0);
        EXPECT_EQ(window->getFightAwards()->getEmptyLabel()->getString(),
                  c.finish ? "Вы ничего не получили в этом бою"
                           : "Информацию о результатах боя Вы получите по его завершению");
        auto const& effects = engine::SoundEngine::shared().playedEffects();
        bool const played = std::any_of(effects.begin(), effects.end(), [&](auto const& e) {
            // The first character is tested before the search because find with an empty name
            // matches at the start of any string, and a silent case would then seem to have
            // played.
            return *c.sound && e.find(c.sound) != std::string::npos;
        });
        EXPECT_EQ(played, *c.sound != 0);
        dropWindow();
    }
}

TEST_F(FightResultsWindowTest, TheListIsAsHighAsItsBlocksUpToItsCap) {
    make();
    window->openWithResults(FightResultVO(object({{"fightId", "f1"}, {"finish", true}})), 0);
    auto const& list = *window->getAwardsList();
    // Without awards the list takes just the sum of its two blocks, which is well under the cap.
    int const small =
        window->getFightAwards()->getHeight() + window->getNegativeAwards()->getHeight();
    EXPECT_GT(small, 0);
    EXPECT_EQ(list.getHeight(), small);

    Amf awards(Amf::TypeArray);
    // Twenty lines are enough to push the awards block above 560, so the list and its content must
    // differ in height.
    for (int i = 0; i < 20; ++i) awards[std::to_string(i)] = "AWARD";
    window->openWithResults(
        FightResultVO(object({{"fightId", "f2"}, {"finish", true}, {"awards", awards}})), 0);
    EXPECT_GT(window->getFightAwards()->getHeight(), 560);
    // The list is asked for again, not read through the earlier reference, because opening another
    // fight's result first closes the old one, and closing empties the window's widgets.
    EXPECT_EQ(window->getAwardsList()->getHeight(), 560);
    EXPECT_TRUE(window->getFightAwards()->getTitleText()->getIsVisible());
}

TEST_F(FightResultsWindowTest, OpeningRefreshingAndClosingRaiseTheirEvents) {
    EventLog log{315, 316, 365};
    make();
    // Makes f1 the running fight, so that the model has an id to lose when another result takes
    // the window over.
    model().setId("f1");
    // With a delay of 0.75 s the window stays shut at first; the 30 frames below outlast the
    // delay, and only then is 315 raised.
    window->openWithResults(FightResultVO(object({{"fightId", "f1"}, {"finish", true}})), 0.75f);
    EXPECT_FALSE(window->isOpen());
    frames(30);
    EXPECT_TRUE(window->isOpen());
    drain();
    EXPECT_EQ(log.seen, (std::vector<int>{315}));

    // The same fight again refreshes in place.
    window->openWithResults(FightResultVO(object({{"fightId", "f1"}, {"dmg", 7}})), 0);
    drain();
    EXPECT_EQ(log.seen, (std::vector<int>{315}));
    EXPECT_EQ(window->getResult().getDmg(), 7);

    // Another fight closes the running fight's result first.
    window->openWithResults(FightResultVO(object({{"fightId", "f2"}})), 0);
    drain();
    // Reads as the first opening, then 365 for the running fight's result, 316 for the close and
    // 315 for the new opening. The refresh in between added nothing.
    EXPECT_EQ(log.seen, (std::vector<int>{315, 365, 316, 315}));
    EXPECT_TRUE(model().getId().empty());

    window->closeFightResult();
    drain();
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(log.seen.back(), 316);
    EXPECT_TRUE(window->getWidgets().empty());
    EXPECT_FALSE(window->getFightAwards());
}

TEST_F(FightResultsWindowTest, BrokenItemsLeadTheDamagedGridAndAreListed) {
    for (auto const* id : {"b1", "b2", "b3"}) bagItem(id, 1, 1, 0);
    for (auto const* id : {"w1", "w2"}) bagItem(id, 1, 1, 5);
    bagItem("full", 1, 1, 10);
    Amf damaged(Amf::Map{});
    // Seven ids go in and five come out: "full" has lost no durability and "gone" is not in the
    // bag, so neither gets a cell.
    for (auto const* id : {"b1", "b2", "b3", "w1", "w2", "full", "gone"}) damaged[id] = 2;

    // 4 cells of 80 with gaps of 4 fit in 340 + margins.
    auto block = GUINegativeDamagedItems::negativeDamagedItems(340 + 16, AmfMap<int>(damaged));
    // Broken items come out in reverse, as if each were put in front of the last, while worn ones
    // follow in their own order.
    EXPECT_EQ(block->getDamagedItems(), (std::vector<std::string>{"b3", "b2", "b1"}));
    auto const& cells = block->getCellsFrame()->getWidgets();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(block->getCellsFrame()->getWidth(), 4 * 84 - 4);
    EXPECT_EQ(block->getCellsFrame()->getHeight(), 2 * 84 - 4);
    std::vector<std::string> order;
    for (auto const& w : cells)
        order.push_back(static_cast<GUIItemCell&>(*w).getItemData().getId());
    EXPECT_EQ(order, (std::vector<std::string>{"b3", "b2", "b1", "w1", "w2"}));
    // The fifth cell starts the second row, one step of 80 + 4 lower; y grows upwards, hence the
    // minus.
    EXPECT_EQ(cells[4]->getY(), cells[0]->getY() - 84);
    EXPECT_TRUE(static_cast<GUICell&>(*cells[0]).getOverlay()->getIsVisible());

    // A width narrower than one cell still lays the items out, one a row.
    auto narrow = GUINegativeDamagedItems::negativeDamagedItems(20, AmfMap<int>(damaged));
    EXPECT_EQ(narrow->getCellsFrame()->getWidgets().size(), 5u);

    make();
    window->openWithResults(
        FightResultVO(object({{"fightId", "f1"}, {"finish", true}, {"damagedItems", damaged}})), 0);
    EXPECT_TRUE(window->isItemInDamagedList("b2"));
    // The list answers for broken items only; w1 has a cell in the grid but still has durability
    // left.
    EXPECT_FALSE(window->isItemInDamagedList("w1"));
}

TEST_F(FightResultsWindowTest, ReceivedEffectsThePlayerNoLongerHasDropOutOnAChange) {
    auto block = GUINegativeAwards::negativeAwards(600);
    EXPECT_FALSE(block->getIsVisible());
    // Builds a list of one effect under the key "0", the shape both injury fields of a result
    // take.
    auto injuries = [](int injuryId) {
        return object({{"0", object({{"injuryId", injuryId}, {"itemTplId", 1}})}});
    };
    block->setData(FightResultVO(object({{"appliedInjuries", injuries(5)},
                                         {"injuries", injuries(7)},
                                         {"damagedItems", object({{"gone", 1}})}})));
    // Applied, grey line, received, grey line, damaged items.
    EXPECT_TRUE(block->getIsVisible());
    EXPECT_EQ(block->getWidgetCount(), 5);
    ASSERT_TRUE(block->getItems());

    // The player carries no effect of injury 7 any more.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(102), {});
    drain();
    // The received row leaves together with one grey line, 5 - 2 = 3. The applied row stays, and
    // the second event shows that a repeated check removes nothing more.
    EXPECT_EQ(block->getWidgetCount(), 3);
    ASSERT_TRUE(block->getItems());
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(102), {});
    drain();
    EXPECT_EQ(block->getWidgetCount(), 3);
    block->clearData();
    EXPECT_FALSE(block->getIsVisible());
    EXPECT_EQ(block->getWidgetCount(), 0);
}

TEST_F(FightResultsWindowTest, ATickedSaleSurvivesABagEventAndGoesOutOnceOnClose) {
    enterGame();
    bagItem("i1", 1, 3);
    bagItem("i2", 2, 1);
    bagItem("i3", 3, 1);
    make();
    window->openWithResults(
        FightResultVO(object({{"fightId", "f1"},
                              {"finish", true},
                              {"dropItems", object({{"i1", 3}, {"i2", 1}, {"i3", 1}})}})),
        0);
    auto drop = window->getFightAwards()->getDropAwards();
    ASSERT_TRUE(drop);
    // floor(0.5 × 3 × 10) = 15, the deny-drop item is not priced, the item
    // worth half a coin adds 1.
    EXPECT_EQ(drop->getSaleTotal(), 16);
    ASSERT_TRUE(drop->getSaleBox());
    drop->setSaleTicked(true);

    // The player uses one of the dropped items: the offer is rebuilt, ticked.
    World::sharedInstance().user().getBag().getItems()["i1"].setPlaceCount("bag", 2);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(144), {{"itemId", std::string("i1")}});
    drain();
    EXPECT_EQ(drop->getSaleTotal(), 11);
    EXPECT_TRUE(drop->isSaleTicked());
    EXPECT_EQ(drop->getCells()->getItemById("i1")->getQuantity(), 2);
    // Gives up the test's own hold on the block, so that closing the window is not affected by a
    // reference the game would not have.
    drop.reset();

    window->closeFightResult();
    ASSERT_TRUE(awaitSent("dropItem", 1));
    // The wait above ends at the first sale; these extra frames give a second one time to arrive
    // before the count is checked.
    frames(10);
    auto const sales = sent("dropItem");
    ASSERT_EQ(sales.size(), 1u);
    // The sale carries the count now in the bag, 2, and not the 3 that the fight dropped.
    EXPECT_EQ(int(sales[0]["items"]["i1"]["bag"]), 2);
    EXPECT_EQ(int(sales[0]["items"]["i3"]["bag"]), 1);
    EXPECT_FALSE(sales[0]["items"].isset("i2"));
}

TEST_F(FightResultsWindowTest, ACarcassIsSkinnedOnceAndItsReplyDecidesItsCell) {
    enterGame();
    makeGui();
    // The farm bot links bot template 70 to carcass item 3. Carcass 4 is of that template and gets
    // a cell.
    World::sharedInstance().setFarmBots(AmfLongMap<FarmBot>(
        object({{"1", object({{"id", 1}, {"botTplId", 70}, {"corpseItemTplId", 3}})}})));
    make();
    window->openWithResults(
        FightResultVO(object({{"fightId", "f1"},
                              {"finish", true},
                              {"skinnerProducts", object({{"4", 70}, {"5", 71}})}})),
        0);
    auto corpses = window->getFightAwards()->getCorpseAwards();
    ASSERT_TRUE(corpses);
    auto const& row = corpses->getCellsRow()->getWidgets();
    ASSERT_EQ(row.size(), 1u); // no farm bot matches 71
    // A shared pointer keeps the cell alive after a successful reply has taken it out of the row.
    auto cell = std::static_pointer_cast<GUICell>(row[0]);
    EXPECT_EQ(cell->getId(), 4);

    // Closing with a carcass left warns and keeps the window.
    window->closeFightResult();
    ASSERT_EQ(gui->getShownAlerts().size(), 1u);
    EXPECT_TRUE(window->isOpen());

    // Read before the push, because this is the number the skin command will go out with; the cell
    // keeps it as its event, and the reply names it.
    int const seq = Morvik::Network::Default::getSeq();
    corpses->onWidgetAction(cell.get(), 0, EvtWidgetPush, {});
    // The second push comes while the first still waits for its reply and must send nothing.
    corpses->onWidgetAction(cell.get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(awaitSent("skin", 1));
    frames(5);
    ASSERT_EQ(sent("skin").size(), 1u);
    EXPECT_EQ(int(sent("skin")[0]["id"]), 4);
    EXPECT_EQ(cell->getEvent(), seq);

    auto reply = [&](bool status) {
        Model::sharedInstance()->scheduleEvent(
            static_cast<Evt>(205),
            {{"seq", seq}, {"status", status}, {"items", AmfMap<int>(object({{"p1", 2}}))}});
        drain();
    };
    reply(false);
    EXPECT_TRUE(cell->getIsEnabled());
    EXPECT_EQ(cell->getEvent(), 0);
    // Puts the waiting mark back by hand, since the failed reply set it to 0. The next reply can
    // then find the cell without another command being sent.
    cell->setEvent(seq);
    reply(true);
    EXPECT_TRUE(corpses->getCellsRow()->getWidgets().empty());
    EXPECT_FALSE(window->getFightAwards()->corpseBlockHasItems());
    // With no carcass left, the same call that warned before now closes the window.
    window->closeFightResult();
    EXPECT_FALSE(window->isOpen());
}

TEST_F(FightResultsWindowTest, AnOpenWindowDimsTheGuiBehindIt) {
    makeGui();
    // A white sheet at depth -10 lies behind the GUI, so the brightness of a corner pixel tells
    // how much the backdrop lets through: 0.3 × 255 = 76.5, about 77.
    addDrawNode(
        [] {
            engine::DrawPrimitives::setDrawColor4F(1, 1, 1, 1);
            engine::DrawPrimitives::drawSolidRect({0, 0},
                                                  {float(gltest::kFrame), float(gltest::kFrame)});
        },
        -10);
    make();
    window->openWithResults(FightResultVO(object({{"fightId", "f1"}, {"finish", true}})), 0);
    frames(20);
    auto const shot = frame();
    // 30 % of white is left outside the window.
    EXPECT_TRUE(gltest::rgbIs(shot, 1, 1, {77, 77, 77, 255}, 3));
}

} // namespace
