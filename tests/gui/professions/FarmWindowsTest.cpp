// The farming windows in a main GUI against a game server peer on loopback,
// at XY = 1. The seeding window: its size, the order and locks of its offer
// cells, a seed's use (with the question before an attack), an improvement
// and its reply, the running improvement in the header, and the net strip
// with its take-off. The nets window: its size, the order and locks of the
// usable nets, the owned nets' pages, setting a net and its reply. The
// mining window: its tabs, the deposits' actions and their moves.
#include "gui/professions/ProfessionsTestSupport.h"

#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "gui/windows/professions/GUIAssortmentLines.h"
#include "gui/windows/professions/GUICurrentNetFrame.h"
#include "gui/windows/professions/GUIFarmRequireItemCell.h"
#include "gui/windows/professions/GUIFarmSeedWindow.h"
#include "gui/windows/professions/GUIMinerWindow.h"
#include "gui/windows/professions/GUINetWindow.h"
#include "messages/BaseUser.h"
#include "support/HeardEvents.h"

#include <functional>

#include <vector>

namespace {

using namespace proftest;

// Checks the seeding, nets and mining windows by what they show, what they send to the peer and
// how they treat its replies. The base class here sets up one farm with seeds and an improvement;
// the fixtures for nets and mining run this SetUp and then replace the tables they need. A test
// writes records into the shared user, opens a window through the GUI, hands pushes straight to
// the widgets' handlers and schedules events in place of the server's replies. Records changed
// directly are not noticed by an open window until an event or a refresh follows. After each
// scheduled event the tests let frames pass before they look at the result.
class FarmWindowsTest : public ProfessionsTest {
protected:
    void SetUp() override {
        ProfessionsTest::SetUp();
        if (IsSkipped()) return;
        // The widths and heights the tests expect, such as 912 by 620, are those at this scale.
        setViewScale(1);
        World& world = World::sharedInstance();
        // The improvement test relies on two values here: the duration of 600 seconds, which gives
        // the recorded end time, and the %s in the title, which must come back unchanged in the
        // header.
        world.setFarms(ProfessionsTest::table<::Farm>({
            {1, farm(1, {{"seedWindowDescription", "Посадите"},
                         {"improvement", true},
                         {"improvementDuration", 600.0},
                         {"improveWindowDescription", "Удобрите"},
                         {"currentImproveTitle", "Title %s"}})},
        }));
        // Quality 1 from 0 points, 3 from 20: the player's 5 give quality 1.
        world.setReputationRanks(ReputationRanks(object(
            {{"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 1}, {"attrValue", 0}})},
             {"2", object({{"id", 2}, {"reputationId", 1}, {"quality", 3}, {"attrValue", 20}})}})));
        // With 5 points the offers of quality 2 are locked. Tests that need them open raise the
        // attribute to 20, which gives quality 3.
        World::sharedInstance().user().setAttribute("herbRep", 5);
        // The titles run against the ids, so sorting by title puts 62 "A" before 61 "B", and
        // sorting by quality puts 63 "Z" before both.
        setTemplates({tpl(61, "B", 2), tpl(62, "A", 2), tpl(63, "Z", 1), tpl(70, "Item", 1),
                      tpl(80, "Сеть", 1, {{"maxDurability", 20}})});
        // Seed 4's item is missing from the templates.
        world.setFarmSeeds(ProfessionsTest::table<FarmSeed>({{1, offer(1, 61, 2)},
                                                             {2, offer(2, 62, 2)},
                                                             {3, offer(3, 63, 1)},
                                                             {4, offer(4, 99, 1)}}));
        // The improvement's id 5 differs from its item's 70, so a command that carried the wrong
        // one of the two would show.
        world.setFarmImproves(ProfessionsTest::table<FarmImprove>({{5, offer(5, 70, 1)}}));
    }
    // The windows are closed whether or not the test has closed them already. The area's records
    // live in the shared user and would otherwise reach the next test; they go before the base
    // fixture is torn down.
    void TearDown() override {
        if (!IsSkipped()) {
            window().close();
            slots().netWindow->close();
            slots().minerWindow->close();
            World::sharedInstance().user().getImpl().areaFarmPoints.clear();
        }
        ProfessionsTest::TearDown();
    }
    static core::Amf
    tpl(int id, char const* title, int quality,
        std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        core::Amf row = object({{"id", id}, {"title", title}, {"quality", quality}});
        // The extras are written last, so an extra named like one of the three fixed fields
        // replaces it.
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    // Seeds and improvements have the same fields, so one builder serves both tables. The quality
    // here is the offer's own and exists even where the template is missing, as for item 99.
    static core::Amf offer(int id, int itemTplId, int quality) {
        return object({{"id", id}, {"farmId", 1}, {"itemTplId", itemTplId}, {"quality", quality}});
    }
    static FarmPoint const& farmPoint(int id) {
        // The id must be in the World's table, since the result is dereferenced unchecked.
        return *World::sharedInstance().getFarmPointById(id);
    }
    GUIFarmSeedWindow& window() { return *slots().farmSeedWindow; }
    void openOn(int pointId) {
        gui->showFarmSeedWindow(&farmPoint(pointId));
        frames();
    }
    // Any line will do whose cells know their template, which lets the seeds and the improvements
    // share this helper.
    template <class Line> static std::vector<int> shownTemplates(Line const& line) {
        std::vector<int> out;
        for (auto const& cell : line.getCells()) out.push_back(cell->getItemTplId());
        return out;
    }
    GUISeedsAssortmentLine& seeds() {
        // The window has to be open: closing it removes the sheet, and neither the sheet nor the
        // cast is checked here. Fetch the line again after an event, as the row may have been
        // rebuilt.
        auto page = std::dynamic_pointer_cast<GUISeedPage>(window().getSheet()->getPageByIndex(0));
        return *page->getLine();
    }
    std::shared_ptr<GUIImprovePage> improvePage() {
        // Gives null when the second page is of another kind, so a test can assert on it; the
        // sheet itself must exist.
        return std::dynamic_pointer_cast<GUIImprovePage>(window().getSheet()->getPageByIndex(1));
    }
    std::string header() { return text(window().getHeaderLabel()); }
    static void use(GUIFarmRequireItemCell& cell) {
        // The push goes straight to the cell's handler with the action widget as its sender. No
        // hit test takes place, so a hidden action widget would be pushed just the same.
        cell.onWidgetAction(cell.getActionWidget().get(), 0, EvtWidgetPush, {});
    }
    static GUIWidget* findWidget(GUIFrame& frame, std::function<bool(GUIWidget&)> const& match) {
        // Depth first with the parent before its children; pressAlertButton uses it to find the
        // text somewhere inside a button's frame.
        for (auto const& child : frame.getWidgets()) {
            if (match(*child)) return child.get();
            if (auto* inner = dynamic_cast<GUIFrame*>(child.get()))
                if (GUIWidget* found = findWidget(*inner, match)) return found;
        }
        return nullptr;
    }
    // The "id"s of the Evt 141 heard.
    static std::vector<int> farmPointIds(testing_support::HeardEvents const& heard) {
        std::vector<int> out;
        for (auto const& payload : heard.payloads)
            out.push_back(getEventData<int>(payload, "id", 0));
        return out;
    }
    // Presses the alert's button that reads `title`.
    void pressAlertButton(std::string const& title) {
        auto const& alert = gui->getAlert();
        ASSERT_TRUE(alert && alert->isOpen());
        // The text sits in a view somewhere below the button, so the search goes inside each
        // child, but the push goes to the child itself.
        for (auto const& child : alert->getButtonsFrame()->getWidgets()) {
            auto* frame = dynamic_cast<GUIFrame*>(child.get());
            if (frame && findWidget(*frame, [&](GUIWidget& w) {
                    auto* view = dynamic_cast<GUICustomRichTextView*>(&w);
                    return view && view->getText() == title;
                })) {
                push(*child);
                frames();
                // Leaving at once keeps the loop from going on over widgets that the push may have
                // changed.
                return;
            }
        }
        FAIL() << "no button " << title;
    }
};

using FarmSeedWindowTest = FarmWindowsTest;

TEST_F(FarmSeedWindowTest, SeedsShowByQualityThenTitleLockedAboveTheRank) {
    // The locks expected below depend on this rank: 5 points are under the 20 needed for quality
    // 3, so the player has quality 1.
    ASSERT_EQ(
        World::sharedInstance().user().getCurQualityByFarm(World::sharedInstance().getFarmById(1)),
        1);
    openOn(11);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(window().getWidth(), 912) << "four seeds: the width of four";
    EXPECT_EQ(window().getHeight(), 620);
    EXPECT_FALSE(window().getNetFrame()->getIsVisible());
    // In the order of their ids the offers would read 61, 62, 63, 99, so this result shows that
    // quality and title decide.
    EXPECT_EQ(shownTemplates(seeds()), (std::vector<int>{63, 62, 61, 99}))
        << "Z, A, B; the missing template last";
    EXPECT_EQ(header(), "Посадите");
    for (auto const& cell : seeds().getCells()) {
        SCOPED_TRACE(cell->getItemTplId());
        // Only offers 61 and 62 have quality 2, above the player's 1. Item 99 stays unlocked,
        // because its offer has quality 1 even without a template.
        bool const locked = cell->getItemTplId() == 61 || cell->getItemTplId() == 62;
        EXPECT_EQ(cell->getIsLocked(), locked);
        EXPECT_EQ(bool(cell->getLockPicture()), locked);
        EXPECT_EQ(cell->getActionWidget()->getIsVisible(), !locked);
        EXPECT_TRUE(dynamic_cast<Gui::Item::VariantButton::VariantButtonFrame*>(
            cell->getActionWidget().get()))
            << "nothing in the bag: the offer buttons, no use button";
        ASSERT_TRUE(cell->getItemCell()->getOverlay());
        EXPECT_TRUE(cell->getItemCell()->getOverlay()->getIsVisible());
    }

    // The seed only outside the bag gets no use button; in it, the count.
    setBag({object({{"id", "z1"}, {"itemTplId", 63}, {"place", object({{"bank", 2}})}})});
    // The bag was changed behind the window's back; Evt 144 is what makes it look again. The cells
    // are fetched anew afterwards because the row is rebuilt.
    Model::sharedInstance()->scheduleEvent(Evt(144), {});
    frames();
    EXPECT_FALSE(dynamic_cast<GUIFarmUseButton*>(seeds().getCells()[0]->getActionWidget().get()));
    setBag({object({{"id", "z1"}, {"itemTplId", 63}, {"place", object({{"bag", 2}})}})});
    Model::sharedInstance()->scheduleEvent(Evt(144), {});
    frames();
    // Taken only after the rebuild: a reference to a cell of the earlier row would not show the
    // new count.
    auto const& z = seeds().getCells()[0];
    auto* useButton = dynamic_cast<GUIFarmUseButton*>(z->getActionWidget().get());
    ASSERT_TRUE(useButton) << "the row was rebuilt";
    EXPECT_EQ(z->getItemCell()->getQuantity(), 2);
    useButton->setIsEnabled(false);
    // A disabled button keeps its skin but is darkened to 127 of 255 in every channel.
    EXPECT_EQ(useButton->getSkin()->getColor(), (engine::Color3B{127, 127, 127}));

    // A locked cell's picture opens the item information with no place.
    auto const& a = seeds().getCells()[1];
    // The sender decides what happens: the item cell opens the information, while the action
    // widget would use the seed.
    a->onWidgetAction(a->getItemCell().get(), 0, EvtWidgetPush, {});
    frames();
    ASSERT_TRUE(slots().itemInfo->isOpen());
    EXPECT_EQ(slots().itemInfo->getItemTplId(), 62);
    EXPECT_EQ(slots().itemInfo->getPlace(), "");

    window().updateWidthAndHeight(6);
    // Two cells more add 432, so each cell takes 216 and 48 stay fixed: 6 × 216 + 48 = 1344, just
    // as 4 × 216 + 48 = 912 above.
    EXPECT_EQ(window().getWidth(), 1344);
}

// Both items have a store offer and differ in level alone, so the level decides about the buy
// button. The limit is inclusive: at level 5 the item of level 5 can be bought and that of level 6
// cannot.
TEST_F(FarmSeedWindowTest, AStoreOfferAboveThePlayersLevelIsNotOfferedForSale) {
    UserVO& user = World::sharedInstance().user();
    int const level = user.getLevel();
    user.setLevel(5);
    setTemplates({tpl(63, "Z", 1, {{"kindId", 1}, {"level", 5}}),
                  tpl(64, "Y", 1, {{"kindId", 1}, {"level", 6}})});
    setStoreOffers({{31, 63}, {32, 64}});
    struct Case {
        int tplId;
        bool buy;
    } const cases[] = {{63, true}, {64, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.tplId);
        // The cell is created on its own, without a window, after the level, templates and store
        // offers are in place.
        auto cell = Morvik::create<GUIFarmRequireItemCell>(&farmPoint(11), c.tplId, 3, false);
        auto* offer = dynamic_cast<Gui::Item::VariantButton::VariantButtonFrame*>(
            cell->getActionWidget().get());
        ASSERT_TRUE(offer);
        EXPECT_EQ(bool(offer->getBuyButton()), c.buy);
    }
    // The user is shared between tests, and the fixture's TearDown above does not restore the
    // level.
    user.setLevel(level);
}

TEST_F(FarmSeedWindowTest, ASeedStartsFarmingAndAsksBeforeAnAttack) {
    // With 20 points the player has quality 3 and no seed is locked by rank, so the locked cell
    // below has to be locked by hand.
    World::sharedInstance().user().setAttribute("herbRep", 20);
    setBag({object({{"id", "z1"}, {"itemTplId", 63}, {"place", object({{"bag", 1}})}})});
    openOn(11);
    auto z = seeds().getCells()[0];
    // A locked cell's marker does nothing.
    seeds().getCells()[1]->setLock(true);
    seeds().getCells()[1]->placeMarker();
    // Sent before the real use, so that a command from the locked cell would raise the count below
    // to 2.
    seeds().getCells()[1]->onWidgetAction(seeds().getCells()[1]->getMarker().get(), 0,
                                          EvtWidgetPush, {});
    use(*z);
    auto const started = await("startFarming");
    ASSERT_EQ(started.size(), 1u) << "the locked marker sent nothing";
    EXPECT_EQ(keys(started[0]), (std::set<std::string>{"cmd", "farmPointId", "seedId", "seedCnt"}))
        << "no attack, no \"attack\"";
    EXPECT_EQ(static_cast<int>(started[0]["farmPointId"]), 11);
    // The command carries the id of the seed's row, 3, and not its template's, 63.
    EXPECT_EQ(static_cast<int>(started[0]["seedId"]), 3);
    EXPECT_EQ(static_cast<int>(started[0]["seedCnt"]), 1);
    // A field that is absent reads as false too, so only the key set checked above shows that it
    // was left out.
    EXPECT_FALSE(static_cast<bool>(started[0]["attack"]));
    frames(2);
    EXPECT_FALSE(window().isOpen()) << "Evt 317 closed it";
    // With the sheet gone, seeds() must not be called again until the window is reopened.
    EXPECT_FALSE(window().getSheet()) << "and removed its sheet";

    // Someone else grows there: the question first.
    auto& area = World::sharedInstance().user().getImpl().areaFarmPoints[11];
    // A record kept among the area's points and not among the player's own is what makes the point
    // someone else's.
    area = std::make_shared<UserFarmPointVO>();
    area->setId(11);
    area->setState(Grow);
    openOn(11);
    use(*seeds().getCells()[0]);
    frames();
    EXPECT_EQ(gui->getAlert()->getTitle(), "ВНИМАНИЕ") << "the alert writes its title in capitals";
    pressAlertButton("Нет");
    frames(3);
    // sent() counts from the start of the test, so 1 means that the refusal added nothing to the
    // first command.
    EXPECT_EQ(sent("startFarming").size(), 1u);
    EXPECT_TRUE(window().isOpen());
    use(*seeds().getCells()[0]);
    frames();
    pressAlertButton("Да");
    // The second argument is the total to wait for, with the earlier command included.
    auto const attacked = await("startFarming", 2);
    ASSERT_EQ(attacked.size(), 2u);
    EXPECT_TRUE(static_cast<bool>(attacked[1]["attack"]));
    frames(2);
    EXPECT_FALSE(window().isOpen());

    // The player grows there himself: no question.
    own(11, Grow);
    openOn(11);
    use(*seeds().getCells()[0]);
    EXPECT_EQ(await("startFarming", 3).size(), 3u);
}

// Three replies are tried in turn: a refusal, an acceptance with another number and the matching
// acceptance. Only the last may create the record for the point.
TEST_F(FarmSeedWindowTest, AnImprovementIsRecordedOnlyWhenAccepted) {
    setBag({object({{"id", "f1"}, {"itemTplId", 70}, {"place", object({{"bag", 1}})}})});
    openOn(11);
    auto page = improvePage();
    ASSERT_TRUE(page);
    window().getSheet()->selectPage(page);
    EXPECT_EQ(header(), "Удобрите");
    ASSERT_EQ(shownTemplates(*page->getLine()), std::vector<int>{70});
    auto cell = page->getLine()->getCells()[0];
    EXPECT_FALSE(cell->getIsLocked()) << "quality 1 reaches the improvement's 1";
    use(*cell);
    auto const improved = await("improveFarmPoint");
    ASSERT_EQ(improved.size(), 1u);
    EXPECT_EQ(static_cast<int>(improved[0]["farmPointId"]), 11);
    EXPECT_EQ(static_cast<int>(improved[0]["improveId"]), 5);
    int const seq = static_cast<int>(improved[0]["seq"]);
    // The cell keeps the command's number, and a reply is matched by it.
    EXPECT_EQ(cell->getPendingSeq(), seq);

    // Listening starts before the first reply, so the single id found at the end also proves that
    // neither the refusal nor the other reply announced a change.
    testing_support::HeardEvents heard({Evt(141)});
    Model::sharedInstance()->scheduleEvent(Evt(208), {{"seq", seq}, {"status", false}});
    frames(2);
    EXPECT_FALSE(World::sharedInstance().user().getUserFarmPointById(11)) << "refused";
    Model::sharedInstance()->scheduleEvent(Evt(208), {{"seq", seq + 1}, {"status", true}});
    frames(2);
    EXPECT_FALSE(World::sharedInstance().user().getUserFarmPointById(11)) << "another reply";
    // A refusal does not use the number up: the same seq is still accepted here.
    Model::sharedInstance()->scheduleEvent(Evt(208), {{"seq", seq}, {"status", true}});
    frames(2);
    auto record = World::sharedInstance().user().getUserFarmPointById(11);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getImproveId(), 5);
    // The end time is the current clock plus the farm's improvementDuration of 600 seconds.
    EXPECT_DOUBLE_EQ(record->getImproveTime(), clock + 600);
    EXPECT_EQ(farmPointIds(heard), std::vector<int>{11});

    // The running improvement in the header, its title data, not a format.
    clock += 510;
    frames();
    EXPECT_EQ(header(), "Title %s: Item (1 мин. 30 сек.)");
    window().getSheet()->selectPage(window().getSheet()->getPageByIndex(0));
    EXPECT_EQ(header(), "Посадите");
    // The event names this window's point, so it concerns the improvement page although that page
    // is not selected.
    Model::sharedInstance()->scheduleEvent(Evt(141), {{"id", 11}});
    frames(2);
    EXPECT_EQ(header(), "Посадите") << "the hidden page leaves the header alone";
}

TEST_F(FarmSeedWindowTest, TheNetStripTakesTheNetOffAndItsReplyDropsTheRecord) {
    // The strip's 7/20 has two sources: 7 is the durability of this item, 20 the maxDurability of
    // template 80.
    setBag({object(
        {{"id", "n1"}, {"itemTplId", 80}, {"durability", 7}, {"place", object({{"bag", 1}})}})});
    // The strip goes by the player's record for the point, so the net has to be entered before the
    // window opens.
    own(11, Free).setNetItemId("n1");
    openOn(11);
    // The strip outlives the closing of the window, unlike the sheet: its pending number is read
    // after the close, and it still handles the reply.
    auto const& strip = window().getNetFrame();
    EXPECT_TRUE(strip->getIsVisible());
    EXPECT_EQ(window().getHeight(), 620 + strip->getHeight());
    ASSERT_TRUE(strip->getText());
    EXPECT_EQ(strip->getText()->getText(), "Установлено: {ITEM 80}\nПрочность: 7/20");
    EXPECT_EQ(strip->getItemCell()->getItemTplId(), 80);

    strip->onWidgetAction(strip->getButton().get(), GUICurrentNetFrame::kTakeOffTag, EvtWidgetPush,
                          {});
    auto const taken = await("setNetOnFarmPoint");
    ASSERT_EQ(taken.size(), 1u);
    // Setting and taking off use the same command; the missing itemId is what makes it a removal.
    EXPECT_EQ(keys(taken[0]), (std::set<std::string>{"cmd", "farmPointId"}))
        << "taking off names no net";
    EXPECT_EQ(static_cast<std::string>(taken[0]["itemId"]), "");
    EXPECT_FALSE(window().isOpen());
    int const seq = static_cast<int>(taken[0]["seq"]);
    EXPECT_EQ(strip->getPendingSeq(), seq);
    // Closing the window does not touch the record; only an accepted reply does.
    ASSERT_TRUE(World::sharedInstance().user().getUserFarmPointById(11)) << "until the reply";

    Model::sharedInstance()->scheduleEvent(Evt(209), {{"seq", seq}, {"status", false}});
    frames(2);
    EXPECT_TRUE(World::sharedInstance().user().getUserFarmPointById(11)) << "refused";
    // Listening begins after the refusal, so the one id below belongs to the acceptance.
    testing_support::HeardEvents heard({Evt(141)});
    Model::sharedInstance()->scheduleEvent(Evt(209), {{"seq", seq}, {"status", true}});
    frames(2);
    // The whole record goes, not just the net's id in it.
    EXPECT_FALSE(World::sharedInstance().user().getUserFarmPointById(11));
    EXPECT_EQ(farmPointIds(heard), std::vector<int>{11});
}

// ---- The nets window ----

class NetWindowTest : public FarmWindowsTest {
protected:
    // Runs after the seed fixture and replaces its farms and templates, so farm 1 and the seed
    // items cannot be used in these tests.
    void SetUp() override {
        FarmWindowsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setFarms(ProfessionsTest::table<::Farm>(
            {{2, farm(2, {{"needNet", true}, {"netWindowCaption", "Сети"}})}}));
        setTemplates({tpl(81, "Сеть 2", 1), tpl(82, "Сеть 9", 1), tpl(83, "Сеть 5", 3)});
        // By net id alone the templates would come as 81, 83, 82. Net 5 has the better quality 3
        // and so moves behind net 9; net 10 points to a template that does not exist.
        world.setFarmNets(ProfessionsTest::table<FarmNet>(
            {{2, net(2, 81)}, {5, net(5, 83)}, {9, net(9, 82)}, {10, net(10, 99)}}));
    }
    static core::Amf net(int id, int itemTplId) {
        // A net's row has no quality, so both its place and its lock come from the item template.
        return object({{"id", id}, {"farmId", 2}, {"itemTplId", itemTplId}});
    }
    static core::Amf bagNet(std::string const& id, int tplId, int durability) {
        return object({{"id", id},
                       {"itemTplId", tplId},
                       {"durability", durability},
                       {"place", object({{"bag", 1}})}});
    }
    GUINetWindow& nets() { return *slots().netWindow; }
    void openNets() {
        gui->showNetWindow(farmPoint(12));
        frames();
    }
    void tapOwned(std::string const& itemId) {
        GUIItemCell* cell = nets().getBag()->getGrid()->getItemById(itemId);
        ASSERT_TRUE(cell) << itemId;
        // The push is handed to the bag's handler with the cell as its sender, so the tag has to
        // be the one item cells use.
        nets().getBag()->onWidgetAction(cell, GUIItemCell::kEventTag, EvtWidgetPush, {});
        frames();
    }
};

TEST_F(NetWindowTest, UsableNetsRunByQualityThenNetIdAndLockAboveTheRank) {
    openNets();
    ASSERT_TRUE(nets().isOpen());
    // The main GUI built its window before the test set XY = 1.
    auto const fresh = GUINetWindow::netWindow();
    EXPECT_EQ(fresh->getWidth(), 1432);
    EXPECT_EQ(fresh->getHeight(), 912);
    EXPECT_EQ(nets().getTitle(), "СЕТИ");
    std::vector<int> shown;
    for (auto const& cell : nets().getLine()->getCells()) shown.push_back(cell->getItemTplId());
    // Unlike the seeding window, which shows an offer without a template last, this line drops it.
    EXPECT_EQ(shown, (std::vector<int>{81, 82, 83})) << "nets 2, 9, 5; a missing template left out";
    auto const& cells = nets().getLine()->getCells();
    EXPECT_FALSE(cells[0]->getIsLocked());
    EXPECT_TRUE(cells[2]->getIsLocked()) << "quality 3 above the player's 1";
    // The cell of a locked net still answers a push, but only with information about its template.
    nets().getLine()->onWidgetAction(cells[2].get(), 0, EvtWidgetPush, {});
    frames();
    ASSERT_TRUE(slots().itemInfo->isOpen());
    EXPECT_EQ(slots().itemInfo->getItemTplId(), 83);
    EXPECT_EQ(slots().itemInfo->getPlace(), "");
}

TEST_F(NetWindowTest, AnOwnedNetIsSetAndItsAcceptanceRecordsIt) {
    // Each item has its own part: a net of this farm worn down to 0, a usable one, and an item
    // that is no net of this farm and must not reach the grid.
    setBag({bagNet("broken", 81, 0), bagNet("n1", 82, 5), bagNet("other", 63, 5)});
    openNets();
    EXPECT_EQ(nets().getBag()->getGrid()->getItems().size(), 2u) << "only the point's nets";
    // The broken net goes first, so that a command sent for it would raise the count checked after
    // the second tap.
    tapOwned("broken");
    EXPECT_TRUE(slots().itemInfo->isOpen()) << "a broken net is explained";
    EXPECT_EQ(slots().itemInfo->getItemData().getId(), "broken");
    EXPECT_TRUE(nets().isOpen());
    slots().itemInfo->close();

    tapOwned("n1");
    auto const set = await("setNetOnFarmPoint");
    ASSERT_EQ(set.size(), 1u) << "the broken one sent nothing";
    EXPECT_EQ(static_cast<int>(set[0]["farmPointId"]), 12);
    EXPECT_EQ(static_cast<std::string>(set[0]["itemId"]), "n1");
    EXPECT_FALSE(nets().isOpen());
    int const seq = static_cast<int>(set[0]["seq"]);
    // The bag frame keeps the number, so the reply is still matched after the window has closed.
    EXPECT_EQ(nets().getBag()->getPendingSeq(), seq);

    Model::sharedInstance()->scheduleEvent(Evt(209), {{"seq", seq}, {"status", false}});
    frames(2);
    EXPECT_FALSE(World::sharedInstance().user().getUserFarmPointById(12)) << "refused";
    testing_support::HeardEvents heard({Evt(141)});
    Model::sharedInstance()->scheduleEvent(Evt(209), {{"seq", seq}, {"status", true}});
    frames(2);
    // There was no record for point 12 before; the acceptance creates one and enters the net in
    // it.
    auto record = World::sharedInstance().user().getUserFarmPointById(12);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getNetItemId(), "n1");
    EXPECT_EQ(farmPointIds(heard), std::vector<int>{12});
}

TEST_F(NetWindowTest, ThePageIsKeptWhileTheGridHasIt) {
    std::vector<core::Amf> items;
    for (int i = 0; i < 15; ++i) items.push_back(bagNet("n" + std::to_string(i), 82, 5));
    setBag(items);
    openNets();
    auto const& bag = nets().getBag();
    // Fifteen nets on two pages mean that a page holds between 8 and 14. The rest of the test
    // needs the second page to exist.
    ASSERT_EQ(bag->getGrid()->getPageCount(), 2);
    EXPECT_EQ(bag->getScroll()->getScrollLength(), 2);
    WidgetParam page1;
    // Pages count from 0, so the value 1 picks the second one.
    page1.value = 1;
    bag->onWidgetAction(bag->getScroll().get(), 0, EvtScrollPicked, page1);
    EXPECT_EQ(bag->getGrid()->getCurrentPage(), 1);
    Model::sharedInstance()->scheduleEvent(Evt(102), {});
    frames(2);
    EXPECT_EQ(bag->getPage(), 1) << "a money change refills and keeps the page";
    // A single net leaves one page, so page 1 is gone and both the bag and its scroll have to fall
    // back to 0.
    setBag({bagNet("n0", 82, 5)});
    Model::sharedInstance()->scheduleEvent(Evt(145), {});
    frames(2);
    EXPECT_EQ(bag->getPage(), 0);
    EXPECT_EQ(bag->getScroll()->getScrollPosition(), 0);
}

// ---- The mining window ----

class MinerWindowTest : public FarmWindowsTest {
protected:
    // Gives the player quality 3, the quality of the resource, so that no deposit is out of reach
    // until a test lowers the points. Group 7 has the points 14, 15 and 17; point 18 lies in group
    // 8 and serves as the outsider.
    void SetUp() override {
        FarmWindowsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.user().setAttribute("herbRep", 20);
        world.setFarms(ProfessionsTest::table<::Farm>({{4, farm(4, {{"code", 2}})}}));
        world.setFarmPointGroups(
            ProfessionsTest::table<FarmPointGroup>({{7, object({{"id", 7}, {"title", "Шахта"}})}}));
        world.setFarmPoints(ProfessionsTest::table<FarmPoint>({
            {14, point(14, 4, {{"resourceId", 2}, {"farmPointGroupId", 7}})},
            {15, point(15, 4, {{"resourceId", 2}, {"farmPointGroupId", 7}})},
            {17, point(17, 4, {{"resourceId", 2}, {"farmPointGroupId", 7}})},
            {18, point(18, 4, {{"resourceId", 2}, {"farmPointGroupId", 8}})},
        }));
        world.setFarmResources(ProfessionsTest::table<FarmResource>(
            {{2, object({{"id", 2}, {"farmId", 4}, {"itemTplId", 50}, {"quality", 3}})}}));
        setTemplates({tpl(50, "Руда", 3)});
    }
    GUIMinerWindow& miner() { return *slots().minerWindow; }
    std::shared_ptr<GUIMinerListItem> item(int page, int index) {
        // Gives null when the page or the item is of another kind. A higher index stands higher in
        // the list.
        auto shown =
            std::dynamic_pointer_cast<GUIMinerPage>(miner().getSheet()->getPageByIndex(page));
        return shown ? std::dynamic_pointer_cast<GUIMinerListItem>(
                           shown->getList()->getListItem(index))
                     : nullptr;
    }
    std::vector<std::string> tabs() {
        std::vector<std::string> out;
        // A tab without deposits does not exist, so the captions also tell which states occur and
        // which page index belongs to which tab.
        for (int i = 0; i < miner().getSheet()->getPagesCount(); ++i)
            out.push_back(
                std::dynamic_pointer_cast<GUIMinerPage>(miner().getSheet()->getPageByIndex(i))
                    ->getCaption());
        return out;
    }
    static void pushAction(GUIMinerListItem& shown) {
        // Ends only this helper when there is no button; the failure is still recorded for the
        // test.
        ASSERT_TRUE(shown.getButton());
        shown.onWidgetAction(shown.getButton().get(), GUIMinerListItem::kActionTag, EvtWidgetPush,
                             {});
    }
};

// Each of the three points stands for one tab: 14 is the player's and ready, 15 is the player's
// and still growing, 17 belongs to someone else and is being fought over.
TEST_F(MinerWindowTest, DepositsSortOverTabsAndMoveWhenTheirStateChanges) {
    own(14, Ready).setProducts({{50, 3}});
    // The end lies 100 seconds ahead, which the countdown shows as 1 minute 40 seconds.
    own(15, Grow).setProcessTime(int(clock) + 100);
    BaseUser enemy;
    enemy.set<2>(std::string("Враг"));
    auto& foreign = World::sharedInstance().user().getImpl().areaFarmPoints[17];
    // The reference stays bound to the map's slot, so the record can be changed through it further
    // down, after the window has opened.
    foreign = std::make_shared<UserFarmPointVO>();
    foreign->setId(17);
    foreign->setState(Grow);
    foreign->setOwner(enemy);
    foreign->setFightId("f1");
    foreign->setProcessTime(int(clock) + 50);
    gui->showMinerWindow(7);
    frames();
    ASSERT_TRUE(miner().isOpen());
    EXPECT_EQ(tabs(), (std::vector<std::string>{"Добыто", "Добывается", "Месторождения"}));
    auto const done = item(0, 0);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->getResultText(), "Вы добыли: Руда (3 шт.)");
    EXPECT_EQ(done->getButtonAction(), GUIMinerListItem::Gather);
    auto const running = item(1, 0);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->getFarmPointId(), 15);
    EXPECT_FALSE(running->getButton()) << "no challenger: only the countdown";
    ASSERT_TRUE(running->getCountdownLabel());
    EXPECT_EQ(running->getCountdownLabel()->getString(), "1 мин. 40 сек.");
    auto const fought = item(2, 0);
    ASSERT_TRUE(fought);
    EXPECT_EQ(fought->getFightText(), "За точку идет бой");
    EXPECT_EQ(fought->getShownNick(), "Враг");
    EXPECT_TRUE(fought->getPlayerLine());

    pushAction(*done);
    // Sending the command does not move the deposit; that takes the change in the record and the
    // event that follows.
    EXPECT_EQ(await("gatherFarmPoint").size(), 1u);
    // The server frees the deposit: it moves to the others, in group order.
    World::sharedInstance().user().getImpl().userFarmPoints.erase(14);
    Model::sharedInstance()->scheduleEvent(Evt(142), {{"id", 14}});
    frames(2);
    // The first tab has lost its only deposit and is gone, so the free deposits are now page 1 and
    // no longer page 2.
    EXPECT_EQ(tabs(), (std::vector<std::string>{"Добывается", "Месторождения"}));
    ASSERT_EQ(item(1, 1)->getFarmPointId(), 14);
    EXPECT_EQ(item(1, 1)->getButtonAction(), GUIMinerListItem::Start);
    ASSERT_EQ(item(1, 0)->getFarmPointId(), 17);
    EXPECT_GT(item(1, 1)->getY(), item(1, 0)->getY()) << "14 above 17, as the group orders them";
    // Another group's point and id 0 change nothing.
    for (int id : {18, 0}) Model::sharedInstance()->scheduleEvent(Evt(141), {{"id", id}});
    frames(2);
    EXPECT_EQ(tabs().size(), 2u);

    // Joining the fight: the dialog's choice goes out as the assault.
    pushAction(*fought);
    EXPECT_EQ(await("assault").size(), 1u) << "the attack dialog asks for the assaults";
    ASSERT_TRUE(slots().attackUserDialog);
    // The chosen assault travels as the handler's second argument: the 7 here comes back as
    // assaultId 7 in the command.
    slots().attackUserDialog->onWidgetAction(nullptr, 7, EvtWidgetPush, {});
    auto const attack = await("attack");
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(attack[0]["fightId"]), "f1");
    EXPECT_EQ(static_cast<int>(attack[0]["team"]), 0);
    EXPECT_EQ(static_cast<int>(attack[0]["assaultId"]), 7);
    // Without a fight the same button opens the seeding window.
    foreign->setFightId("");
    // The record was changed directly and no event was sent, so the item has to be told to read it
    // again.
    fought->refresh();
    EXPECT_EQ(fought->getButtonAction(), GUIMinerListItem::Attack);
    // Closed first, so that finding the window open below can only be due to the push.
    window().close();
    pushAction(*fought);
    frames();
    EXPECT_TRUE(window().isOpen());
    EXPECT_EQ(window().getFarmPointId(), 17);
}

TEST_F(MinerWindowTest, ADefenceNamesTheChallengerAndAGuardStandsForANamelessHolder) {
    // The end lies 5 seconds in the past while the state is still Grow.
    own(15, Grow).setProcessTime(int(clock) - 5);
    BaseUser challenger;
    challenger.set<2>(std::string("Претендент"));
    // Point 15 now has two records: the player's own, which puts it on the first tab, and the
    // area's, which brings the owner, the challenger and the fight.
    auto& contested = World::sharedInstance().user().getImpl().areaFarmPoints[15];
    contested = std::make_shared<UserFarmPointVO>();
    contested->setId(15);
    contested->setState(Grow);
    World::sharedInstance().user().setNick("Игрок");
    BaseUser me;
    // The owner carries the player's own nick, so the name shown must be the challenger's.
    me.set<2>(World::sharedInstance().user().getNick());
    contested->setOwner(me);
    contested->setPretender(challenger);
    contested->setFightId("f2");
    World::sharedInstance().setBotTpls(ProfessionsTest::table<BotTpl>(
        {{3, object({{"id", 3}, {"title", "Страж"}, {"level", 12}})}}));
    // The guard comes from the farm's attackBotTplId, which refers to the bot template 3 set just
    // above.
    World::sharedInstance().setFarms(
        ProfessionsTest::table<::Farm>({{4, farm(4, {{"code", 2}, {"attackBotTplId", 3}})}}));
    // This record has no owner, so there is no nick to show and the guard takes its place.
    auto held = std::make_shared<UserFarmPointVO>();
    held->setId(17);
    held->setState(Grow);
    World::sharedInstance().user().getImpl().areaFarmPoints[17] = held;
    // The deposit's quality 3 needs 20 points, so 8 leave 12 missing.
    World::sharedInstance().user().setAttribute("herbRep", 8);
    gui->showMinerWindow(7);
    frames();
    EXPECT_EQ(tabs(), (std::vector<std::string>{"Добывается", "Месторождения"}));
    auto const defended = item(0, 0);
    EXPECT_EQ(defended->getShownNick(), "Претендент");
    EXPECT_EQ(defended->getButtonAction(), GUIMinerListItem::Defend);
    EXPECT_FALSE(defended->getCountdownLabel()) << "an end already past shows no countdown";
    auto const guarded = item(1, 0);
    ASSERT_EQ(guarded->getFarmPointId(), 17);
    // This 12 is the guard's level from the bot template; the 12 in the next check is the missing
    // mastery. The two are equal by coincidence.
    EXPECT_EQ(guarded->getGuardText(), "Страж [12]");
    EXPECT_EQ(guarded->getMasteryText(), "Не хватает мастерства: <font color=#B03336>12</font>");
    // Without enough mastery the item explains what is missing and offers no action.
    EXPECT_FALSE(guarded->getButton());
    pushAction(*defended);
    auto const attack = await("attack");
    ASSERT_EQ(attack.size(), 1u);
    // A defence goes out at once, with no dialog, so the command names no assault.
    EXPECT_EQ(keys(attack[0]), (std::set<std::string>{"cmd", "fightId", "team"}));
    EXPECT_EQ(static_cast<std::string>(attack[0]["fightId"]), "f2");
    // The holder's record going away leaves the tap harmless.
    World::sharedInstance().user().getImpl().areaFarmPoints.erase(15);
    // No event follows the erasure, so the item still has its button and the push does reach the
    // handler; the unchanged count shows that it sends nothing.
    pushAction(*defended);
    frames(3);
    EXPECT_EQ(sent("attack").size(), 1u);
}

} // namespace
