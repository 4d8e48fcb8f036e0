// The sea dock's windows: the ship information (window and hint block), the
// building frame and its items, the ship journal and the dock window itself,
// on the player's clan dock against a game server peer on loopback.
#include "gui/ships/SeaDockTestSupport.h"

#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Utils.h"
#include "gl/GLTestSupport.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/hints/HintBlocks.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/improvement/GUISkillsFrame.h"
#include "gui/windows/ships/GUICreateShipFrame.h"
#include "gui/windows/ships/GUISeaDock.h"
#include "gui/windows/ships/GUISelectShipList.h"
#include "gui/windows/ships/GUIShipInfo.h"
#include "gui/windows/ships/GUIShipJournalPage.h"
#include "gui/windows/ships/GUIShipPages.h"
#include "gui/windows/ships/GUIShipRenameWindow.h"
#include "gui/windows/ships/GUIUpgradeShipPage.h"
#include "gui/windows/ships/SeadDockMode.h"
#include "messages/BaseUser.h"
#include "messages/records/OtherReplies.h"
#include "support/HeardEvents.h"
#include "templates/AreaTemplates.h"

#include <gtest/gtest.h>

#include <set>

namespace seadock_test {

// The first widget of that type in the tree, depth first.
template <class T> T* findWidget(GUIWidget& widget) {
    // The root itself is tested before its children, so a match nested inside another match is not
    // reached. The cast also accepts types derived from T.
    if (auto* found = dynamic_cast<T*>(&widget)) return found;
    if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
        for (auto const& child : frame->getWidgets())
            if (T* found = findWidget<T>(*child)) return found;
    // Null means no such widget; the tests use it both ways, to require a widget and to require
    // its absence.
    return nullptr;
}

// The result is a snapshot of the labels. It does not follow the window, so a test must call this
// again after an event that may rebuild the rows.
std::vector<std::string> labelTexts(GUIWidget const& widget) {
    std::vector<std::string> out;
    collectLabelTexts(widget, out);
    return out;
}

// Compares whole labels, not parts of them: "3" needs a label that reads exactly "3", and
// "Прочность: 37/120" must match to the last character.
bool hasText(std::vector<std::string> const& texts, std::string const& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Template 6, "Бриг", of kind 1, "Фрегат" (2 places), for clan level 3,
// with 120 durability; the berth is a known area.
class ShipInfoTest : public SeaDockPanelsTest {
protected:
    // A skip raised in the base SetUp ends just that function, so each SetUp has to ask
    // IsSkipped() itself before it touches the fixture's state.
    void SetUp() override {
        SeaDockPanelsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // The map is keyed by the id as a string. The 120 under "skills" is what the ship tests
        // later see as the second number of "37/120".
        world.setShipTpls(AmfLongMap<ShipTpl>(
            object({{"6", object({{"id", 6},
                                  {"title", "Бриг"},
                                  {"kind", 1},
                                  {"minClanLevel", 3},
                                  {"picture", "brig.png"},
                                  {"skills", object({{"maxDurability", 120.0}})}})}})));
        // Template 6 refers to this kind by its id 1, and sectionsCnt supplies the "2" in the row
        // about places at the berth.
        world.setShipKinds(AmfLongMap<ShipKind>(
            object({{"1", object({{"id", 1}, {"title", "Фрегат"}, {"sectionsCnt", 2}})}})));
        world.setAreas(
            AmfLongMap<Area>(object({{"500", object({{"id", 500}, {"title", "Причал"}})}})));
        // The slot owns the window and the fixture borrows it. A failed assertion here also keeps
        // the test body from running with a null pointer.
        window = slots().shipInfo.get();
        ASSERT_TRUE(window);
    }
    // The world is a shared instance, so areas left in it would be seen by later tests. TearDown
    // also runs after a skipped SetUp.
    void TearDown() override {
        World::sharedInstance().setAreas(AmfLongMap<Area>());
        SeaDockPanelsTest::TearDown();
    }
    // Borrowed from the slots; null until SetUp has reached them.
    GUIShipInfo* window = nullptr;
};

// An empty ship id asks for the template alone. The window must then show what a template can tell
// and none of the rows that need a real ship.
TEST_F(ShipInfoTest, ATemplateAloneShowsItsRowsAndSkills) {
    gui->showShipInfo(6, "");
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getModuleName(), "shipInfoWindow");
    // The template says "Бриг"; the window puts its title in capitals.
    EXPECT_EQ(window->getTitle(), "БРИГ");
    auto const texts = labelTexts(*window->getInfoBlock());
    // The level comes from minClanLevel, "Фрегат" from kind 1 and "2" from its sectionsCnt, so a
    // failed lookup of the kind shows up here.
    for (char const* row : {"Требуемый уровень клана", "3", "Класс корабля", "Фрегат",
                            "Занимает места на причале", "2"})
        EXPECT_TRUE(hasText(texts, row)) << row;
    for (char const* row : {"Капитан", "Статус", "Локация", "Состояние корабля"})
        EXPECT_FALSE(hasText(texts, row)) << row;
    EXPECT_TRUE(findWidget<GUISkillsFrame>(*window->getInfoBlock()));
    EXPECT_FALSE(findWidget<GUIProgressBar>(*window->getInfoBlock()));
    // Closing returns the template id to 0 and empties the block, while the window object stays in
    // its slot for the next opening.
    window->close();
    EXPECT_EQ(window->getShipTplId(), 0);
    EXPECT_EQ(window->getInfoBlock()->getWidgetCount(), 0);
}

// The window shows one ship and reacts to events by ship id: a change refreshes the rows, and the
// selection of another ship closes the window.
TEST_F(ShipInfoTest, AShipShowsItsFactsAndFollowsItsOwnEvents) {
    addShip("s", 6, object({{"title", "Ласточка"}, {"durability", 37}, {"captain", "Рон"}}));
    // A second ship of the same template, there to be the "other" ship in the event below; a
    // window that compared template ids would wrongly refresh.
    addShip("t", 6);
    gui->showShipInfo(6, "s");
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitle(), Utils::to_upper_copy("Бриг \"Ласточка\""));
    auto texts = labelTexts(*window->getInfoBlock());
    for (char const* row : {"Капитан", "Рон", "Статус", "Локация", "Причал", "Прочность: 37/120"})
        EXPECT_TRUE(hasText(texts, row)) << row;
    auto* gauge = findWidget<GUIProgressBar>(*window->getInfoBlock());
    ASSERT_TRUE(gauge);
    // 3700 / 120 is 30.83, so the fraction is dropped and the gauge does not round up to 31.
    EXPECT_EQ(gauge->getProgress(), 30) << "37 × 100 / 120 in whole per cent";
    EXPECT_FALSE(findWidget<GUISkillsFrame>(*window->getInfoBlock()));

    // Its own ship's change refreshes; another ship's does not.
    addShip("s", 6, object({{"title", "Ласточка"}, {"durability", 60}, {"areaTplId", 999}}));
    // By now the data of "s" already says 60. The old text staying in place proves that the window
    // ignored the event for "t" and does not read the ship by itself.
    dispatch(234, {{"shipId", std::string("t")}});
    EXPECT_TRUE(hasText(labelTexts(*window->getInfoBlock()), "Прочность: 37/120"));
    dispatch(234, {{"shipId", std::string("s")}});
    // The refresh replaces the labels' texts, so they have to be collected anew.
    texts = labelTexts(*window->getInfoBlock());
    EXPECT_TRUE(hasText(texts, "Прочность: 60/120"));
    // The new data for "s" names no captain.
    EXPECT_FALSE(hasText(texts, "Капитан")) << "an empty captain has no row";
    // Area 999 is not among the areas set up above, which hold just 500.
    EXPECT_FALSE(hasText(texts, "Локация")) << "an unknown area has no row";

    // Event 363 announces the selected ship; its own id leaves the window as it is.
    dispatch(363, {{"shipId", std::string("s")}});
    EXPECT_TRUE(window->isOpen()) << "its own ship selected";
    dispatch(363, {});
    EXPECT_FALSE(window->isOpen()) << "a selection without an id is another ship";
}

// One block is filled three times in a row, so each setShipData call must also clear what the one
// before it left.
TEST_F(ShipInfoTest, TheHintBlockStartsWithTheTitleLine) {
    addShip("s", 6, object({{"title", "Ласточка"}}));
    auto blocks = HintBlocks::current();
    ASSERT_TRUE(blocks);
    auto block = blocks->shipInfoBlock(600);
    ASSERT_TRUE(block);
    blocks->setShipData(*block, 6, "s");
    // In collecting order the title line comes out last, hence back(). Unlike the window's title
    // it is not put in capitals.
    EXPECT_EQ(labelTexts(*block).back(), "Бриг \"Ласточка\"");
    blocks->setShipData(*block, 6, "");
    EXPECT_EQ(labelTexts(*block).back(), "Бриг");
    // Ship "s" exists, but without a known template nothing is shown for it, not even its title.
    blocks->setShipData(*block, 99, "s");
    EXPECT_TRUE(labelTexts(*block).empty()) << "an unknown template leaves it empty";
}

// Building: template 20 (kind 1, two places, clan level 4, 500 premium,
// five of item 70) and its upgrade 21 (prevTplId 20); 22 is a second
// first-tier template in game money. The dock holds 4 places.
class ShipBuildTest : public SeaDockPanelsTest {
protected:
    // The starting state has no obstacle to building template 20: the clan level, the free places
    // and the ingredients all just suffice. Each test then breaks what it needs.
    void SetUp() override {
        SeaDockPanelsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        setMoneyTypes();
        // prevTplId ties 21 to 20: it makes 21 the next step for a ship of template 20 and keeps
        // it out of the list of new ships.
        world.setShipTpls(AmfLongMap<ShipTpl>(object(
            {{"20", object({{"id", 20},
                            {"kind", 1},
                            {"minClanLevel", 4},
                            {"moneyType", 2},
                            {"price", 500},
                            {"buildDuration", 7200.0}})},
             {"21",
              object(
                  {{"id", 21}, {"kind", 1}, {"prevTplId", 20}, {"moneyType", 2}, {"price", 900}})},
             {"22", object({{"id", 22}, {"kind", 1}, {"moneyType", 1}, {"price", 10}})}})));
        // At two places a ship, the dock's four places are full with two ships of this kind.
        world.setShipKinds(
            AmfLongMap<ShipKind>(object({{"1", object({{"id", 1}, {"sectionsCnt", 2}})}})));
        world.setShipIngredients(AmfLongMap<ShipIngredient>(object(
            {{"1", object({{"id", 1}, {"shipTplId", 20}, {"itemTplId", 70}, {"amount", 5}})}})));
        world.setDockTpls(
            AmfLongMap<DockTpl>(object({{"3", object({{"id", 3}, {"maxSectionsCnt", 4}})}})));
        // The dock refers to its template by id; the capacity of 4 is found through this 3.
        state().dock.setDockTplId(3);
        setClanLevel(4);
        world.setItemTpls(AmfLongMap<ItemTpl>(object({{"70", object({{"id", 70}})}})));
        // Exactly the five pieces that template 20 asks for, so taking away one is enough to fall
        // short.
        sea_test::SeaWorld::putInBag("i70", 70, 5);
    }
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setShipIngredients(AmfLongMap<ShipIngredient>());
        world.setDockTpls(AmfLongMap<DockTpl>());
        SeaDockPanelsTest::TearDown();
    }
    // Replaces the whole clan with one of a single member, the player. With leader false the right
    // to build is gone, whatever the level.
    static void setClanLevel(int level, bool leader = true) {
        state().clan.setClan(ClanType(
            object({{"id", 5},
                    {"level", level},
                    {"members", dense({object({{"nick", "Рон"}, {"leader", leader}})})}})));
    }
    // Makes a fresh item for a known template; the lookup's result is dereferenced, so tplId must
    // be in the world. An empty shipId means a new ship, otherwise the item upgrades that ship.
    static std::shared_ptr<GUIConstructShipItem> item(int tplId, std::string const& shipId = "") {
        return GUIConstructShipItem::constructShipItem(
            800, *World::sharedInstance().getShipTplById(tplId), shipId);
    }
};

// Replaces the fixture's templates with seven that differ in order, kind and prevTplId, to check
// both the filter and the sorting.
TEST_F(ShipBuildTest, TheBuildListTakesFirstTierTemplatesInTemplateOrder) {
    World::sharedInstance().setShipTpls(AmfLongMap<ShipTpl>(
        object({{"10", object({{"id", 10}, {"kind", 1}, {"order", 3}})},
                {"11", object({{"id", 11}, {"kind", 1}, {"order", 0}})},
                {"12", object({{"id", 12}, {"kind", 1}, {"order", 1}})},
                {"13", object({{"id", 13}, {"kind", 1}, {"order", 0}})},
                {"14", object({{"id", 14}, {"kind", 1}, {"order", 1}})}, // ties keep id order
                {"15", object({{"id", 15}, {"kind", 1}, {"prevTplId", 5}})},
                {"16", object({{"id", 16}, {"kind", 0}})}})));
    std::list<ShipTpl> tpls;
    GUICreateShipFrame::getShipsToShow(tpls);
    std::vector<int> ids;
    for (ShipTpl const& tpl : tpls) ids.push_back(tpl.get<"id">());
    // Order 1 gives 12 and 14, order 3 gives 10, and order 0 goes last with 11 and 13. Template 15
    // is dropped for its prevTplId and 16 for its kind 0.
    EXPECT_EQ(ids, (std::vector<int>{12, 14, 10, 11, 13}));

    auto frame = GUICreateShipFrame::createShipFrame(900, 700);
    // An empty ship id fills the frame with the same five new ships as above.
    frame->setData("");
    EXPECT_EQ(frame->getList()->getListSize(), 5);
    // A ship id that is not found must not fall back to the list of new ships.
    frame->setData("nowhere");
    EXPECT_EQ(frame->getList()->getListSize(), 0) << "an unknown ship has nothing to upgrade to";
}

// Several obstacles can hold at once but one text is shown, so the order of the checks matters:
// rights come before the clan level, and missing ingredients come last.
TEST_F(ShipBuildTest, TheFirstReasonShowsInRedAndIngredientsFollowTheBag) {
    auto build = item(20);
    // The baseline: level 4 of 4, an empty dock and five of five pieces give no reason.
    EXPECT_EQ(build->getRestrictionsText()->getText(), "");
    ASSERT_EQ(build->getIngredientCells().size(), 1u);
    struct Case {
        char const* what;
        std::function<void()> set;
        std::string reason;
    } const cases[] = {
        {"clan level 2 of 4", [] { setClanLevel(2); },
         "Чтобы построить этот корабль ваш клан должен достигнуть 4 уровня"},
        {"no right beats the level", [] { setClanLevel(2, false); }, "У Вас недостаточно прав"},
        {"no room",
         [] {
             addShip("big", 20);
             addShip("big2", 20);
         },
         "В данный момент вместимость вашей верфи не позволяет построить данный корабль."},
        {"dock busy", [] { state().dock.setState(1); },
         "Вы не можете построить корабль. Док занят."},
    };
    // Every case puts up its own obstacle and the loop takes it down again, so the cases do not
    // depend on each other.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(item(20)->getRestrictions(), c.reason);
        // The default argument also gives the leader's right back after the second case.
        setClanLevel(4);
        // Clears the two ships of the "no room" case, which had filled all 2 + 2 of 4 places.
        state().dock.setShips({});
        state().dock.setState(0);
    }
    // Four of five: the red text once nothing earlier applies; the fifth clears it.
    state().bag.getItems().erase("i70");
    sea_test::SeaWorld::putInBag("i70", 70, 4);
    // A new item, so that its text is worked out from the four pieces now in the bag.
    build = item(20);
    EXPECT_EQ(build->getRestrictionsText()->getText(), "Недостаточно ресурсов");
    EXPECT_FALSE(build->checkResources());
    sea_test::SeaWorld::putInBag("i70", 70, 5);
    // The item made with four pieces is kept on purpose: the event about the bag's item must make
    // it refresh its own text.
    dispatch(144, {{"itemId", std::string("i70")}});
    EXPECT_EQ(build->getRestrictionsText()->getText(), "");
    // Pressing with a reason alerts and sends nothing.
    setClanLevel(1);
    // The item was built while the level was still 4. The press must therefore check the
    // restrictions again and not trust what was found when the item was made.
    push(*build, build->getActionButton().get());
    // Stops the test here if there was no alert, since back() on an empty list is undefined.
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, "Верфь");
    // The naming window is the first step of building, so its staying closed shows that the press
    // went no further.
    EXPECT_FALSE(slots().shipRenameWindow->isOpen());
}

// A new ship needs a name, so its button opens the naming window. An upgrade keeps its ship, so
// its button sends the command straight away.
TEST_F(ShipBuildTest, BuildingNamesTheShipFirstAndAnUpgradeGoesAtOnce) {
    // One less than the price of template 20, which is 500; the press below must still get to the
    // naming window.
    state().real = 499; // a red price is no reason
    auto build = item(20);
    EXPECT_EQ(buttonTitle(*build->getActionButton()), "Построить");
    push(*build, build->getActionButton().get());
    ASSERT_TRUE(slots().shipRenameWindow->isOpen());
    EXPECT_EQ(slots().shipRenameWindow->getShipTplId(), 20);
    slots().shipRenameWindow->close();

    addShip("s", 20, object({{"title", "Шхуна"}}));
    // The next template is found through the prevTplId of 21, which names the ship's own template
    // 20.
    ASSERT_EQ(state().dock.getShipById("s")->getNextShipTplId(), 21);
    auto frame = GUICreateShipFrame::createShipFrame(900, 700);
    frame->setData("s");
    ASSERT_EQ(frame->getList()->getListSize(), 1);
    // This cast checks nothing at run time; it relies on the list being filled with construct
    // items.
    auto upgrade = std::static_pointer_cast<GUIConstructShipItem>(frame->getList()->getListItem(0));
    EXPECT_TRUE(upgrade->getIsUpgrade());
    EXPECT_EQ(upgrade->getTpl().get<"id">(), 21);
    EXPECT_TRUE(upgrade->getCurrentShipCell());
    EXPECT_EQ(buttonTitle(*upgrade->getActionButton()), "Улучшить");
    EXPECT_EQ(upgrade->getRestrictions(), "") << "room is not checked for an upgrade";
    // Must exist before the press, or the events the press sends would go unheard.
    testing_support::HeardEvents heard({363, 364});
    push(*upgrade, upgrade->getActionButton().get());
    // The press queues its events, so they reach the listener when the queue is run.
    heard.drain();
    auto const sent = commands("startShipUpgrading", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["shipId"]), "s");
    EXPECT_EQ(int(sent[0]["shipTplId"]), 21);
    ASSERT_EQ(heard.payloads.size(), 2u);
    // The first event turns the window back to its list and the second selects the ship, in that
    // order. Create as the fallback makes a missing mode fail the check.
    EXPECT_EQ(getEventData<SeadDockMode>(heard.payloads[0], "mode", SeadDockMode::Create),
              SeadDockMode::List);
    EXPECT_EQ(getEventData<std::string>(heard.payloads[1], "shipId", ""), "s");
    // The state changes without any event: getRestrictions reads the ship each time it is called.
    state().dock.getShipById("s")->setState(kRepairing);
    EXPECT_EQ(upgrade->getRestrictions(), "Вы не можете улучшить корабль, он занят");
}

// The journal: two act codes, two ports, a time zone 3 hours east.
class ShipJournalTest : public SeaDockPanelsTest {
protected:
    // The settings supply what the journal's rows are made from: the numbers of the act codes, the
    // ports' titles and the offset.
    void SetUp() override {
        SeaDockPanelsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setSeaportSettings(SeaportSettings(
            seaport(object({{"actCode", object({{"sailStarted", 1}, {"sailFinished", 2}})}}))));
        world.setAreas(
            AmfLongMap<Area>(object({{"500", object({{"id", 500}, {"title", "Утёс"}})},
                                     {"501", object({{"id", 501}, {"title", "Бухта"}})}})));
        // The offset is in seconds: 3 × 3600 = 10800.
        world.setConfig(object({{"settings", object({{"timezoneOffset", 10800}})}}));
    }
    // The offset goes back to 0 because the world is shared, and a leftover one would shift the
    // times in other tests.
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setConfig(object({{"settings", object({{"timezoneOffset", 0}})}}));
        world.setAreas(AmfLongMap<Area>());
        SeaDockPanelsTest::TearDown();
    }
    // All records share one trip, from 500 "Утёс" to 501 "Бухта" with 12 aboard, so their texts
    // differ by player and act code alone.
    static Amf record(int uid, double time, int actCode) {
        return object({{"uid", uid},
                       {"time", time},
                       {"actCode", actCode},
                       {"params", object({{"from", 500}, {"to", 501}, {"holderFullness", 12}})}});
    }
    // 9 Mar 2026 10:00, 10 Mar 08:30 and 07:00 at the server's offset; the
    // fourth record's player is not among the actors.
    static AmfLongMap<JournalRecord> journal() {
        // 1773039600 is 07:00 UTC on 9 March, which the offset turns into 10:00. The records are
        // deliberately not in order of time.
        return AmfLongMap<JournalRecord>(object({{"1", record(7, 1773039600, 1)},
                                                 {"2", record(7, 1773120600, 2)},
                                                 {"3", record(8, 1773115200, 1)},
                                                 {"4", record(9, 1773120600, 1)}}));
    }
    // Player 9 is left out, so record 4 must be dropped. The nick of player 8 has braces that
    // would end the {userinfo} tag and open another if written as they are.
    static AmfLongMap<BaseUser> actors() {
        return AmfLongMap<BaseUser>(object({{"7", object({{"id", 7}, {"nick", "Рон"}})},
                                            {"8", object({{"id", 8}, {"nick", "a}{item 1"}})}}));
    }
};

// The provider turns records into rows: it sorts them, puts a header before each day and drops
// those whose player is unknown.
TEST_F(ShipJournalTest, EntriesGoNewestFirstUnderTheirDays) {
    ShipJournalProvider provider(600);
    provider.addRecords(actors(), journal());
    // Three records with known players and two day headers.
    ASSERT_EQ(provider.getCount(), 5);
    struct Row {
        bool first, header;
        std::string caption;
    } const rows[] = {{false, true, "10.03.2026"},
                      {true, false, "08:30"},
                      {false, false, "07:00"},
                      {false, true, "09.03.2026"},
                      {true, false, "10:00"}};
    // The first-of-day mark belongs to the entry right below a header, not to the header: 08:30
    // has it, 07:00 does not.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto const info = provider.getRecordInfo(i);
        EXPECT_EQ(info.isFirstOfDay, rows[i].first);
        EXPECT_EQ(info.isDateHeader, rows[i].header);
        EXPECT_EQ(info.caption, rows[i].caption);
    }
    // Row 1 is record 2. Its code 2 is sailFinished, so the text speaks of arriving and names the
    // destination first.
    EXPECT_EQ(provider.getRecordInfo(1).text,
              "{userinfo Рон} приплыл к \"Бухта\", отчалив от \"Утёс\". Количество сидиана на "
              "борту: 12");
    // The server's nick cannot open a tag of its own.
    std::string const forged = provider.getRecordInfo(2).text;
    EXPECT_EQ(forged, "{userinfo " + Utils::escapeMarkup("a}{item 1") +
                          "} отплыл из \"Утёс\", направляясь к \"Бухта\". Количество сидиана "
                          "на борту: 12");
    // The escaped nick keeps its words but no longer holds a raw brace, so the single tag in the
    // text is the provider's own.
    EXPECT_EQ(forged.find("{item"), std::string::npos);
    // Valid indexes run from 0 to 4 here; outside them the answer is null.
    EXPECT_FALSE(provider.get(-1));
    EXPECT_FALSE(provider.get(5));
    EXPECT_TRUE(provider.get(4));

    // Equal times keep ascending record id; an unknown act code has no text.
    provider.addRecords(
        actors(), AmfLongMap<JournalRecord>(
                      object({{"5", record(8, 1773120600, 2)}, {"6", record(7, 1773120600, 3)}})));
    // One header and two entries: addRecords replaces the earlier rows and does not append to
    // them.
    ASSERT_EQ(provider.getCount(), 3);
    // Record 5 belongs to player 8, whose escaped nick starts with "a&", so finding it in row 1
    // shows that id 5 comes before id 6.
    EXPECT_NE(provider.getRecordInfo(1).text.find("a&"), std::string::npos);
    // Code 3 is not in the settings. The record still takes up a row, but with an empty text.
    EXPECT_EQ(provider.getRecordInfo(2).text, "");
}

TEST_F(ShipJournalTest, TheClockTimeStaysRightPast2038) {
    // The offset of three hours is set in this fixture, yet 0 reads "00:00" and not "03:00":
    // clockTime expects a time that is already shifted.
    EXPECT_EQ(ShipJournalProvider::clockTime(0), "00:00");
    EXPECT_EQ(ShipJournalProvider::clockTime(-5), "00:00");
    // 2040-01-01 13:45:10 UTC: past the 32-bit seconds.
    EXPECT_EQ(ShipJournalProvider::clockTime(2209038310.0), "13:45");
    // 1e300 fits no integer type, so no exact text is asked for, just that the call returns and
    // answers the same twice.
    EXPECT_EQ(ShipJournalProvider::clockTime(1e300), ShipJournalProvider::clockTime(1e300));
    // NaN compares false with every number, so a test for negative times does not catch it; it
    // needs handling of its own.
    EXPECT_EQ(ShipJournalProvider::clockTime(std::nan("")), "00:00");
}

// Follows the page through its life: setData sends the request, event 244 brings the reply, and
// onClose stops the listening.
TEST_F(ShipJournalTest, ThePageAsksShowsTheReplyAndCopiesAnEntry) {
    auto page = GUIShipJournalPage::shipJournalPage(700, 600);
    page->setData("s");
    auto const asked = commands("getShipJournal", 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::string(asked[0]["shipId"]), "s");
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(244),
                                           {{"journal", journal()}, {"actors", actors()}});
    // A scheduled event waits in the queue, so the page has not seen the reply before this.
    drain();
    EXPECT_FALSE(page->getEmptyLabel()->getIsVisible());
    EXPECT_TRUE(page->getList()->getIsVisible());
    EXPECT_EQ(page->getProvider()->getCount(), 5);

    // Odd rows take the lighter fill.
    auto row = std::dynamic_pointer_cast<GUIFrame>(page->getProvider()->get(1));
    ASSERT_TRUE(row);
    ASSERT_GE(row->getWidgetCount(), 3);
    GUIWidget& text = *row->getWidget(1);
    // Shifts the row so that its text starts at x = 10, which keeps the probed point on the screen
    // whatever margin the row has.
    row->setPosition(10 - text.getLeft(), 8);
    scene->addChild(row);
    // Needs the row in the scene already, since the world position depends on its parents.
    engine::Point const probe = text.convertToWorldSpace({2, 4});
    // Draws a frame and reads one pixel, allowing a difference of 2 for rounding in the drawing.
    EXPECT_TRUE(gltest::rgbIs(frame(), int(probe.x), int(probe.y), {255, 227, 158, 255}, 2));
    scene->removeChild(row);

    // The copy asks first; "Да" replaces the chat input with the mark-up.
    auto chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    chat->getChatEdit()->setString("typed");
    // Row 2 is the entry with the braces in its nick, so the copy is checked on the escaped text.
    // Holding the row here also keeps the button found in it alive.
    auto const copyRow = page->getProvider()->get(2);
    auto* copy = findWidget<GUISpriteButton>(*copyRow);
    ASSERT_TRUE(copy);
    copy->onWidgetAction(copy, 0, EvtWidgetPush, {});
    // Runs the work that the press has put off, so that the question's buttons can be found.
    Morvik::Thread::Dispatcher::getInstance().update();
    ASSERT_TRUE(button("Нет"));
    // Merely asking must leave the player's typing alone.
    EXPECT_EQ(chat->getChatEdit()->getString(), "typed");
    ASSERT_TRUE(button("Да"));
    button("Да")->getOnPress()();
    EXPECT_EQ(chat->getChatEdit()->getString(), page->getProvider()->getRecordInfo(2).text);

    // The journal is a number here and the actors are absent; the page must read both as empty and
    // bring back its placeholder.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(244), {{"journal", 5}});
    drain();
    EXPECT_TRUE(page->getEmptyLabel()->getIsVisible()) << "a mistyped journal is empty";
    EXPECT_FALSE(page->getList()->getIsVisible());
    page->onClose();
    // A full reply after closing: a page that still listened would show 5 rows again.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(244),
                                           {{"journal", journal()}, {"actors", actors()}});
    drain();
    EXPECT_EQ(page->getProvider()->getCount(), 0) << "closed, it no longer listens";
}

// Headers and entries differ in height, so the scroll length has to be added up from the rows and
// cannot be a count times one height.
TEST_F(ShipJournalTest, TheJournalScrollsOverItsRowsOwnHeights) {
    auto page = GUIShipJournalPage::shipJournalPage(700, 600);
    page->setData("s");
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(244),
                                           {{"journal", journal()}, {"actors", actors()}});
    drain();
    auto const& list = page->getList();
    // A few frames of 1/30 s let the list create and place its rows.
    for (int i = 0; i < 3; ++i) list->clientUpdate(1.0f / 30);
    // The list builds widgets for the rows in view, so the sum below is the whole length just when
    // all five are there.
    ASSERT_EQ(list->getItemFrame()->getWidgetCount(), 5) << "every row in view";
    int sum = 0;
    std::set<int> heights;
    for (auto const& row : list->getItemFrame()->getWidgets()) {
        sum += row->getHeight();
        heights.insert(row->getHeight());
    }
    EXPECT_GT(heights.size(), 1u) << "date headers and entries differ";
    EXPECT_EQ(list->getScrollLength(), sum);
    page->onClose();
}

// The dock window: ships "a" (template 1) and "b" (template 2).
class SeaDockWindowTest : public SeaDockPanelsTest {
protected:
    // The orders run against the ids, "b" having 1 and "a" 2, so a list sorted by id or by the
    // order of adding would be noticed.
    void SetUp() override {
        SeaDockPanelsTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setShipTpls(AmfLongMap<ShipTpl>(
            object({{"1", object({{"id", 1}, {"title", "Шлюп"}, {"kind", 1}, {"order", 2}})},
                    {"2", object({{"id", 2}, {"title", "Бриг"}, {"kind", 1}, {"order", 1}})}})));
        World::sharedInstance().setShipKinds(
            AmfLongMap<ShipKind>(object({{"1", object({{"id", 1}, {"sectionsCnt", 2}})}})));
        addShip("a", 1);
        addShip("b", 2);
        dock = slots().seaDock.get();
        ASSERT_TRUE(dock);
    }
    void TearDown() override {
        // The pointer is null if SetUp was skipped. Closing comes before the base fixture's own
        // clean-up.
        if (dock) dock->close();
        SeaDockPanelsTest::TearDown();
    }
    // The ids of the tabs in the order shown, which tells the sets of pages ashore and aboard
    // apart.
    std::vector<int> tabIds() const {
        std::vector<int> ids;
        for (auto const& tab : dock->getTabPanel()->getTabs()) ids.push_back(tab->getId());
        return ids;
    }
    GUISeaDock* dock = nullptr;
};

// Walks through the window ashore: list, items tab, renaming, building and back. Several steps
// take effect through the event queue, so where drain() stands is part of what is tested.
TEST_F(SeaDockWindowTest, AshoreTheListSelectsItsFirstShipAfterOneDrain) {
    // CurrentShip is asked for, but the player is aboard no ship, so the mode comes out as List.
    gui->openSeaDock(SeadDockMode::CurrentShip, "b"); // the arguments are ignored
    ASSERT_TRUE(dock->isOpen());
    EXPECT_EQ(dock->getModuleName(), "seaDockWindow");
    EXPECT_EQ(dock->getMode(), SeadDockMode::List);
    EXPECT_EQ(tabIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(dock->getCurrentPage(), 1);
    EXPECT_GE(dock->getShipList()->getWidth(), 520);
    EXPECT_EQ(dock->getSelectedShipId(), "") << "the choice comes with the list's event";
    EXPECT_EQ(dock->getTitleLabel()->getString(), "Корабль не выбран");
    drain();
    EXPECT_EQ(dock->getSelectedShipId(), "b") << "order 1 lists first";
    EXPECT_EQ(gui->getSelectedShipId(), "b");
    EXPECT_EQ(dock->getTitleLabel()->getString(), "Ship b");
    EXPECT_EQ(dock->getUpgradePage()->getShipId(), "b");
    // Two ships of two places each make 4; this fixture sets up no dock template, so the capacity
    // reads 0.
    EXPECT_EQ(dock->getCapacityLabel()->getString(), "Занято: 4/0");
    EXPECT_TRUE(dock->getRenameButton()->getIsVisible());

    // The items tab, then the same tab again: nothing changes.
    dock->onWidgetAction(dock->getTabPanel().get(), GUISeaDock::kTabsTag, 326, {0, 0, 3});
    EXPECT_EQ(dock->getCurrentPage(), 3);
    EXPECT_TRUE(dock->getItemsPage()->isOpen());
    EXPECT_FALSE(dock->getUpgradePage()->isOpen());

    // Busy, the rename button hides; idle again, it returns.
    state().dock.getShipById("b")->setState(kRepairing);
    // The window reads the ship's state again when this event names the selected ship.
    dispatch(235, {{"shipId", std::string("b")}});
    EXPECT_FALSE(dock->getRenameButton()->getIsVisible());
    state().dock.getShipById("b")->setState(kIdle);
    dispatch(235, {{"shipId", std::string("b")}});
    EXPECT_TRUE(dock->getRenameButton()->getIsVisible());
    push(*dock, dock->getRenameButton().get());
    EXPECT_TRUE(slots().shipRenameWindow->isOpen());
    EXPECT_EQ(slots().shipRenameWindow->getShipId(), "b");
    slots().shipRenameWindow->close();

    // "Создать корабль" goes through the queue to building, "Вернуться" back.
    push(*dock, dock->getModeButton().get());
    // The press has just queued the change, so the mode is still the old one until drain().
    EXPECT_EQ(dock->getMode(), SeadDockMode::List);
    drain();
    EXPECT_EQ(dock->getMode(), SeadDockMode::Create);
    ASSERT_TRUE(dock->getCreateFrame());
    EXPECT_EQ(dock->getCreateFrame()->getList()->getListSize(), 2) << "both templates";
    EXPECT_FALSE(dock->getShipList());
    dispatch(364, {{"mode", SeadDockMode::Create}, {"upgradeShipId", std::string("a")}});
    EXPECT_EQ(dock->getUpgradeShipId(), "a") << "the same mode only takes the id";
    // A plain number is not a SeadDockMode, so the event is ignored although the key is there.
    dispatch(364, {{"mode", 0}, {"upgradeShipId", std::string()}});
    EXPECT_EQ(dock->getMode(), SeadDockMode::Create) << "a mistyped mode changes nothing";
    push(*dock, dock->getModeButton().get());
    drain();
    EXPECT_EQ(dock->getMode(), SeadDockMode::List);
    EXPECT_EQ(dock->getSelectedShipId(), "b");

    // A malformed selection selects nothing rather than throwing.
    dispatch(363, {});
    EXPECT_EQ(dock->getSelectedShipId(), "");
    EXPECT_FALSE(dock->getRenameButton()->getIsVisible());
}

// Ashore and aboard the window keeps the big windows' place: centred, its
// top where theirs is; ashore the capacity text ends 16 units short of the
// list's right edge.
TEST_F(SeaDockWindowTest, ItKeepsItsPlaceAboardAndTheCapacityTextEndsByTheList) {
    // Works in world coordinates because the label and the list may have different parents.
    auto right = [](GUIWidget const& w) {
        return w.convertToWorldSpace({0, 0}).x + float(w.getWidth());
    };
    gui->openSeaDock(SeadDockMode::List, "");
    ASSERT_EQ(dock->getMode(), SeadDockMode::List);
    int const ashoreTop = dock->getTop();
    int const ashoreCentre = dock->getLeft() + dock->getWidth() / 2;
    // A pixel either way: the label's own width rounds.
    EXPECT_NEAR(right(*dock->getCapacityLabel()), right(*dock->getShipList()) - XY(16), 1);
    // The mode is chosen on opening, so the window is closed before the player is put aboard.
    dock->close();

    World::sharedInstance().setSeaportSettings(
        SeaportSettings(seaport(object({{"partyTplId", 40}}))));
    // The party's id is the ship's id, and its template must equal the partyTplId of the settings
    // to count as a crew.
    state().party.setId("a");
    state().party.setTplId(40);
    gui->openSeaDock(SeadDockMode::List, "");
    ASSERT_EQ(dock->getMode(), SeadDockMode::CurrentShip);
    EXPECT_EQ(dock->getTop(), ashoreTop);
    // The centres are compared, not the left edges, as the width may differ between the modes;
    // halving an odd width can cost one unit.
    EXPECT_NEAR(dock->getLeft() + dock->getWidth() / 2, ashoreCentre, 1);
}

TEST_F(SeaDockWindowTest, AboardItShowsThatShipsPagesAndClosedItIsUnavailable) {
    // Aboard: the player's party is the crew of ship "a".
    World::sharedInstance().setSeaportSettings(
        SeaportSettings(seaport(object({{"partyTplId", 40}}))));
    state().party.setId("a");
    state().party.setTplId(40);
    gui->openSeaDock(SeadDockMode::List, "");
    ASSERT_TRUE(dock->isOpen());
    EXPECT_EQ(dock->getMode(), SeadDockMode::CurrentShip);
    // Aboard there is no items tab 3; tabs 2 and 4, the statistics and the journal, take its
    // place.
    EXPECT_EQ(tabIds(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(dock->getSelectedShipId(), "a");
    EXPECT_FALSE(dock->getShipList());
    EXPECT_FALSE(dock->getModeButton());
    EXPECT_TRUE(dock->getUpgradePage()->isOpen());
    EXPECT_EQ(dock->getUpgradePage()->getShipId(), "a");
    dock->onWidgetAction(dock->getTabPanel().get(), GUISeaDock::kTabsTag, 326, {0, 0, 4});
    EXPECT_TRUE(dock->getJournalPage()->isOpen());
    EXPECT_FALSE(dock->getStatsPage()->isOpen());
    // Opening the journal's tab is what sends the request, and it does so once.
    EXPECT_EQ(commands("getShipJournal", 1).size(), 1u);

    dock->close();
    EXPECT_EQ(gui->getSelectedShipId(), "") << "a closed dock has no choice";
    // Opened directly and not through openSeaDock, the window gets no mode, even though the party
    // still stands for ship "a".
    dock->open();
    EXPECT_EQ(dock->getMode(), SeadDockMode::Unavailable);
    ASSERT_TRUE(dock->getUnavailableLabel());
    EXPECT_EQ(dock->getUnavailableLabel()->getString(),
              "Верфи не доступны в текущей версии игры, следите за обновлениями.");
}

} // namespace seadock_test
