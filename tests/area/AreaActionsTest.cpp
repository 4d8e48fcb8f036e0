// A tapped link or object becomes one action: on the location screen of a
// main GUI in its normal state, with the game peer on loopback receiving
// what is sent.
#include "app/bus/EventRead.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/thread/Dispatcher.h"
#include "area/AreaScreens.h"
#include "area/GUIArea.h"
#include "area/dialogs/GUITeleportItemBuyDialog.h"
#include "area/map/AreaMap.h"
#include "area/map/SwfObject2.h"
#include "area/objects/BotObject2.h"
#include "area/scene/GUIMainArea.h"
#include "area/scene/GUISubAreaWindow.h"
#include "fight/gui/location/GUIBotPanel.h"
#include "gui/controls/GUILabel.h"
#include "gui/main/GUILoader.h"
#include "gui/main/MainScreenTestSupport.h"
#include "gui/windows/minigames/GUIMiniGameWindow.h"
#include "messages/BaseUser.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ItemRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/base/FileUtils.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "support/TempDir.h"
#include "templates/AreaTemplates.h"
#include "templates/BotTpl.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "templates/TaskTemplates.h"
#include "templates/TemplateValues.h"
#include "templates/TutorialTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

namespace {

using testing_support::object;

// Id of the single link in the table; the helpers and checks refer to it.
constexpr int kLink = 10;

// Gives a test the location screen of a main GUI and a logged-in game peer. A typical test sets
// the link, the vigour and the bag, calls a method of area, and then compares three results: the
// return value, the open windows and the commands received. World and its user outlive the test,
// so TearDown clears what the helpers put there.
class AreaActionsTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        // Done before anything is set, so that links, bots or settings of earlier tests cannot
        // take part.
        templates_test::resetWorldTables();
        // Makes this thread the dispatcher's main one, so tasks posted from here run at once
        // instead of waiting for an update.
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
        // Skips the commands of the login, so the first check sees just what the test itself
        // caused.
        sent_ = peer.commands().size();
        makeGui(256, 256);
        gui->setState(MainGUI::StateNormal);
        area = dynamic_cast<GUIMainArea*>(gui->getMainArea().get());
        ASSERT_TRUE(area);
        World& world = World::sharedInstance();
        // Matches the fromId that link() fills in, so a link starts at the player's location
        // unless a row says otherwise.
        world.user().setArea(1);
        // Template 20 is used by the items of bagCells, and later as the teleport item.
        world.setItemTpls(AmfLongMap<ItemTpl>(object({{"20", object({{"id", 20}})}})));
        now = Morvik::Network::Default::getTime();
        // Full vigour by default, so a move is refused just in tests that lower it.
        setAgil(10, true);
    }
    void TearDown() override {
        // The same condition as in SetUp: a skipped test has not logged in or changed the user.
        if (!IsSkipped()) {
            World& world = World::sharedInstance();
            world.user().getBag().setItems({});
            world.user().setSkills({});
            world.user().getImpl().tasks.clear();
            world.user().setArea(0);
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            templates_test::resetWorldTables();
        }
        MainScreenTest::TearDown();
    }

    // The link under test, from area 1 to area 2 unless the row says.
    void link(core::Amf fields) {
        // Defaults come first and the row's fields overwrite them, so a row states just what sets
        // it apart.
        core::Amf row = object({{"id", kLink}, {"fromId", 1}, {"toId", 2}});
        for (auto const& [key, value] : fields) row[key] = value;
        AmfLongMap<AreaLink> table;
        table.emplace(kLink, AreaLink(row));
        // The whole table is replaced, so no link from an earlier row remains.
        World::sharedInstance().setAndReInitAreaLinks(std::move(table));
    }
    // The player's vigour now: `value` exactly, restored to the full
    // maxAgil when `full`, else partway.
    void setAgil(double value, bool full, int agilCostMult = 100) {
        auto& s = World::sharedInstance().user().getImpl();
        now = Morvik::Network::Default::getTime();
        // Sets the limits that the rows rely on: at most 10 vigour, a bag of one cell and the cost
        // multiplier in percent.
        World::sharedInstance().user().setSkills(AmfMap<double>(
            object({{"maxAgil", 10.0}, {"agilCostMult", double(agilCostMult)}, {"bagSize", 1.0}})));
        // Vigour is stored as two times, the start and the end of recovery. Full means that both
        // lie in the past. Otherwise the 10 s span is placed so that `value` seconds of it have
        // gone: for 9.99 it runs from now - 9.99 to now + 0.01.
        if (full) {
            s.agilT0 = now - 20;
            s.agilT1 = now - 10;
        } else {
            s.agilT0 = now - value;
            s.agilT1 = now + (10 - value);
        }
    }
    void bagCells(int cells) {
        core::Amf items = object({});
        for (int i = 0; i < cells; ++i) {
            std::string const id = "i" + std::to_string(i);
            // Separate ids keep the items apart in the map, so `cells` items fill that many cells;
            // 0 empties the bag.
            items[id] = object({{"id", id}, {"itemTplId", 20}, {"place", object({{"bag", 1}})}});
        }
        World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(items));
    }
    // The commands the peer got since the last call, waiting for `expected`.
    std::vector<core::Amf> commands(std::size_t expected = 0) {
        return network_test::newCommands(peer, sent_, expected);
    }
    // The location's windows of the main GUI by module name, in a fixed
    // order; openWindows names the open ones and closeWindows closes them.
    std::vector<std::pair<char const*, GUIWidget*>> windows() {
        auto& s = slots();
        // A slot may be empty, so the pointers can be null and both users of the list check them.
        return {{"linkConfirmWindow", s.areaLinkConfirmWindow.get()},
                {"areaLinkDialog", s.areaLinkDialog.get()},
                {"areaItemsWindow", s.areaItemsWindow.get()},
                {"subAreaWindow", s.subAreaWindow.get()},
                {"teleportItemBuyDialog", s.teleportItemBuyDialog.get()},
                {"bagBoostWindow", s.bagBoostWindow.get()}};
    }
    std::vector<std::string> openWindows() {
        // Returns names rather than a count, so a failed comparison says which window was open.
        std::vector<std::string> names;
        for (auto const& [name, window] : windows())
            if (window && window->isOpen()) names.push_back(name);
        return names;
    }
    void closeWindows() {
        for (auto const& [name, window] : windows())
            if (window) window->close();
    }
    GUITeleportItemBuyDialog& buyDialog() {
        auto* dialog = dynamic_cast<GUITeleportItemBuyDialog*>(slots().teleportItemBuyDialog.get());
        EXPECT_TRUE(dialog);
        return *dialog;
    }
    // What the purchase dialog was opened for, as 0 and 1: by area, item
    // held, bag overloaded, vigour short.
    std::vector<int> buyReasons() {
        auto& buy = buyDialog();
        // Converted to ints so that the four answers compare and print as one list.
        return {buy.isByArea(), buy.isItemHeld(), buy.isBagOverloaded(), buy.isVigourShort()};
    }
    static bool isProcessLink(core::Amf const& sent) {
        // A "teleport" flag would mean that the player is carried there by other means, so a plain
        // move must not have it set.
        return std::string(sent["cmd"]) == "processLink" && int(sent["id"]) == kLink &&
               !bool(sent["teleport"]);
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    // Owned by the main GUI; valid as long as gui holds its main area.
    GUIMainArea* area = nullptr;
    double now = 0;

private:
    std::size_t sent_ = 0;
};

TEST_F(AreaActionsTest, EachLinkGivesOneAction) {
    // `fields` changes the link, `data` is what the caller passes along with the tap, and the rest
    // is what must come out. `result` is false when the link leaves the tap to the caller.
    struct Row {
        char const* name;
        core::Amf fields;
        core::Amf data;
        bool result;
        std::vector<std::string> windows; // the location windows it opens
        bool processLink;
    };
    core::Amf const none;
    // The rows show which check comes first. A confirmation stops the link until "ignoreConfirm"
    // is passed. Component names tolerate spaces but not another case: "AreaItems" opens nothing
    // and still ends the link. A plain monster is the one row returning false, while a monster
    // with an npc goes on. The sea dock carries on where the same subAreaId would otherwise open
    // the sub-area window.
    Row const rows[] = {
        {"confirmation",
         object({{"areaLinkConfirmationId", 3}}),
         none,
         true,
         {"linkConfirmWindow"},
         false},
        {"confirmed",
         object({{"areaLinkConfirmationId", 3}}),
         object({{"ignoreConfirm", true}}),
         true,
         {},
         true},
        {"confirm text", object({{"confirmText", "Sure?"}}), none, true, {"areaLinkDialog"}, false},
        {"component",
         object({{"clientData", "{component: areaItems }"}}),
         none,
         true,
         {"areaItemsWindow"},
         false},
        {"component in other case",
         object({{"clientData", "{component:AreaItems}"}}),
         none,
         true,
         {},
         false},
        {"plain monster", none, object({{"bot", true}}), false, {}, false},
        {"npc monster", none, object({{"bot", true}, {"npc", 4}}), true, {}, true},
        {"monster link with a duration",
         object({{"actionDuration", 5}}),
         object({{"bot", true}, {"npc", 1}}),
         true,
         {},
         true},
        {"another location's link", object({{"fromId", 3}, {"houseId", 7}}), none, true, {}, false},
        {"sub-area", object({{"subAreaId", 5}}), none, true, {"subAreaWindow"}, false},
        {"sea dock goes on past the sub-area",
         object({{"subAreaId", 5}, {"clientData", "{module:seadock}"}}),
         none,
         true,
         {},
         true},
    };
    // The confirmation's record and its NPC, so that its window stays open.
    World& world = World::sharedInstance();
    world.setAreaLinkConfirmations(AmfLongMap<AreaLinkConfirmation>(
        object({{"3", object({{"npcId", 2}, {"description", "DESC"}})}})));
    world.setNpcs(AmfLongMap<Npc>(object({{"2", object({{"id", 2}})}})));
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        link(row.fields);
        // Windows from the previous row are closed first, so the list read below belongs to this
        // row alone.
        closeWindows();
        EXPECT_EQ(area->processAreaLink(kLink, row.data), row.result);
        EXPECT_EQ(openWindows(), row.windows);
        // Waits for one command when a move is expected, and the size check also catches one that
        // should not be there.
        auto const sent = commands(row.processLink ? 1 : 0);
        EXPECT_EQ(sent.size(), row.processLink ? 1u : 0u);
        if (!sent.empty()) {
            EXPECT_TRUE(isProcessLink(sent[0]));
        }
    }
    // The dock is not in the windows() list, so closeWindows left it open after its row and it can
    // be checked here.
    EXPECT_TRUE(slots().seaDock->isOpen()) << "the dock's link opens its window";
    EXPECT_EQ(slots().seaDock->getMode(), SeadDockMode::List);
    slots().seaDock->close();
    // That row has houseId 7, which would open the chest if its fromId of 3 were the player's
    // location 1.
    EXPECT_FALSE(slots().chest->isOpen()) << "another location's link does nothing";
    // The table holds just link 10, so 99 is unknown and the call returns false.
    EXPECT_FALSE(area->processAreaLink(99, {})) << "no such link";
}

TEST_F(AreaActionsTest, HouseMiniGameAndModules) {
    // With a house and a mini game on the same link, the chest of the house opens.
    link(object({{"houseId", 7}, {"miniGameId", 4}}));
    EXPECT_TRUE(area->processAreaLink(kLink, {}));
    EXPECT_TRUE(slots().chest->isOpen());
    EXPECT_EQ(slots().chest->getHouseId(), 7);
    EXPECT_FALSE(slots().chest->isViewOnly());
    slots().chest->close();
    // The link carries just the id; the window takes its title, file and size from this record, so
    // it has to exist before the tap.
    World::sharedInstance().setMiniGames(
        AmfLongMap<MiniGame>(object({{"4", object({{"id", 4},
                                                   {"title", "Шары"},
                                                   {"swf", "minigames/balls.swf"},
                                                   {"width", 100},
                                                   {"height", 80}})}})));
    link(object({{"miniGameId", 4}}));
    EXPECT_TRUE(area->processAreaLink(kLink, {}));
    EXPECT_TRUE(slots().miniGameWindow->isOpen());
    slots().miniGameWindow->close();

    // The dress room ends the link; the clan exchanger goes on to the move.
    testing_support::HeardEvents heard({318});
    link(object({{"clientData", "{module:dressroom}"}}));
    EXPECT_TRUE(area->processAreaLink(kLink, {}));
    // The module opens without a move, so nothing is sent, although the call returns true as for a
    // move.
    EXPECT_TRUE(commands().empty());
    link(object({{"clientData", "{module:clanexchanger}"}}));
    EXPECT_TRUE(area->processAreaLink(kLink, {}));
    EXPECT_EQ(commands(1).size(), 1u);
    // The events wait in Model's queue until this update; payloads is still empty before it.
    Model::sharedInstance()->update(0);
    // One event for each link, in the order of the taps.
    ASSERT_EQ(heard.payloads.size(), 2u);
    EXPECT_EQ(getEventData<std::string>(heard.payloads[0], "module", ""), "dressroom");
    EXPECT_EQ(getEventData<std::string>(heard.payloads[1], "module", ""), "clanexchanger");
}

TEST_F(AreaActionsTest, ATimedLinkShowsTheLoaderThenGoesOn) {
    link(object({{"actionDuration", 2}}));
    // With npc 0 the duration counts. The table test above has a link with a duration too, but
    // there a monster with npc 1 goes through at once.
    EXPECT_TRUE(area->processAreaLink(kLink, object({{"npc", 0}})));
    GUILoader& loader = *gui->getLoader();
    ASSERT_TRUE(loader.isOpen());
    EXPECT_TRUE(loader.getIsModal());
    // The move is held back while the loader runs, so the server has not heard of it yet.
    EXPECT_TRUE(commands().empty());
    // The duration runs on the server clock; the retry skips the loader.
    for (int i = 0; i < 30 * 3; ++i) {
        // 90 frames of 1/30 s make 3 s, enough for the duration of 2 s. The server clock and the
        // GUI are both stepped, since the wait depends on the first and the loader on the second.
        MorvikServer::shared()->update(1.0f / 30);
        step(1);
    }
    auto const sent = commands(1);
    // Exactly one command: the retry after the wait must not start a second wait or send the move
    // twice.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(isProcessLink(sent[0]));
    // ignoreActionDuration alone skips the loader.
    link(object({{"actionDuration", 2}}));
    // Closes the loader of the first half, so that finding it closed below shows that this link
    // did not open it.
    gui->hideLoader();
    EXPECT_TRUE(area->processAreaLink(kLink, object({{"ignoreActionDuration", true}})));
    EXPECT_FALSE(loader.isOpen());
    EXPECT_EQ(commands(1).size(), 1u);
}

TEST_F(AreaActionsTest, AMoveThePlayerCannotMakeIsOffered) {
    // agilAmount 7 at "agilCostMult" 150 needs 10 vigour.
    struct Row {
        char const* name;
        double agil;
        bool full;
        int cells; // the bag holds one cell
        int cost, toId;
        std::string window;    // the location window it opens
        std::vector<int> args; // what the purchase offer was opened for
        bool alert, processLink;
    };
    // The cost is 7 * 150 / 100 = 10.5, cut to 10. 9.99 counts as 9 and is refused with an alert;
    // 10.0 is enough. The bag holds one cell, so one item fits and two are too many. With a "cost"
    // the refusal turns into an offer to buy, and its list {0, 0, 1, 1} names both obstacles. A
    // toId of 0 is not a move to another location, so neither check applies.
    Row const rows[] = {
        {"9.99 is 9: refused", 9.99, false, 0, 0, 2, "", {}, true, false},
        {"10.0 moves", 10.0, true, 0, 0, 2, "", {}, false, true},
        {"a full bag is not overloaded", 10.0, true, 1, 0, 2, "", {}, false, true},
        {"one cell more is", 10.0, true, 2, 0, 2, "bagBoostWindow", {}, false, false},
        {"bought when it costs",
         9.99,
         false,
         2,
         5,
         2,
         "teleportItemBuyDialog",
         {0, 0, 1, 1},
         false,
         false},
        {"a link leading nowhere goes on", 9.99, false, 2, 5, 0, "", {}, false, true},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // Sets the skills as well, so it also fixes the bag size against which the cells are
        // counted.
        setAgil(row.agil, row.full, 150);
        bagCells(row.cells);
        link(object({{"agilAmount", 7}, {"cost", row.cost}, {"toId", row.toId}}));
        closeWindows();
        // Shown alerts add up over the rows, so a row is judged by growth of the list, not by its
        // length.
        std::size_t const alerts = gui->getShownAlerts().size();
        EXPECT_TRUE(area->processAreaLink(kLink, {}));
        auto const open = openWindows();
        EXPECT_EQ(open, row.window.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{row.window});
        // Reasons are compared just for the row that expects the purchase offer; the other rows
        // leave `args` empty.
        if (!row.args.empty() && buyDialog().isOpen()) {
            EXPECT_EQ(buyDialog().getLinkId(), kLink);
            EXPECT_EQ(buyReasons(), row.args);
        }
        EXPECT_EQ(gui->getShownAlerts().size() > alerts, row.alert);
        if (row.alert) {
            EXPECT_EQ(gui->getShownAlerts().back().text,
                      "Перемещение невозможно\nНедостаточно бодрости");
        }
        EXPECT_EQ(commands(row.processLink ? 1 : 0).size(), row.processLink ? 1u : 0u);
    }
    // With a teleport item in the bag the offer says so.
    World::sharedInstance().setSettings(Settings(object({{"teleportItemTplId", 20}})));
    setAgil(9.99, false, 150);
    link(object({{"agilAmount", 7}, {"cost", 5}}));
    closeWindows();
    EXPECT_TRUE(area->processAreaLink(kLink, {}));
    EXPECT_TRUE(buyDialog().isOpen());
    EXPECT_EQ(buyReasons(), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(AreaActionsTest, TheSubAreaOpensForTheGoalThatTargetsTheLink) {
    World& world = World::sharedInstance();
    AmfLongMap<TaskGoal> goals;
    goals.emplace(40, TaskGoal(object({{"id", 40}})));
    // The template of the goal has to be in World before setArticle looks it up below.
    world.setTaskGoals(std::move(goals));
    GoalVO goal;
    goal.setArticle(world.getTaskGoalById(40));
    TargetObjectVO target;
    // This ties the goal to the link: the target's source is the link id, and the sub-area is
    // opened for the goal that has such a target.
    target.setSrc(kLink);
    goal.setTargetAreaLinks({target});
    TaskVO task;
    task.setGoals({{40, goal}});
    // Written straight into the user's data under a key of the test's own; TearDown clears the
    // map.
    world.user().getImpl().tasks[1] = task;
    link(object({{"subAreaId", 5}}));
    EXPECT_TRUE(area->processAreaLink(kLink, {}));
    // The main GUI's window opened, over the location screen's own map.
    auto window = std::dynamic_pointer_cast<GUISubAreaWindow>(gui->getSubAreaWindow());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getSubAreaId(), 5);
    // The link itself names no goal, so 40 can only have been found through the player's tasks.
    EXPECT_EQ(window->getGoalId(), 40);
    // The same map object is shared, not a copy, so the window and the location screen show one
    // state.
    EXPECT_EQ(window->getAreaMap(), area->getAreaMapPtr());
}

TEST_F(AreaActionsTest, TappedObjectsAttackOrShowTheirPanel) {
    auto const& map = area->getAreaMapPtr();
    // The title is given because the monster's panel takes its name from the link.
    link(object({{"title", "WOLF"}}));
    // Id 3 answers the "src:3" in the monster's description.
    World::sharedInstance().setBotTpls(AmfLongMap<BotTpl>(object({{"3", object({{"id", 3}})}})));
    auto monster = BotObject2::botObject2(map.get());
    monster->initWithAreaLink(kLink, "{type:bot,src:3,zone:z1}"); // a walker: no npc
    // A plain monster's link asks nothing: a tap fills its panel (named as
    // its link), a double tap attacks through the link.
    auto* panel = dynamic_cast<GUIBotPanel*>(slots().botPanel.get());
    ASSERT_TRUE(panel);
    // Empty at first, so the name read after the tap was put there by that tap.
    ASSERT_EQ(panel->getNameLabel()->getString(), "");
    // The second argument tells a double tap from a single one: false fills the panel, true
    // attacks.
    area->selectObject(monster, false);
    EXPECT_EQ(panel->getNameLabel()->getString(), "WOLF");
    EXPECT_TRUE(commands().empty());
    area->selectObject(monster, true);
    auto sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(isProcessLink(sent[0]));

    // A monster without a link on the shown location is attacked alone;
    // one of another location is not.
    AmfLongMap<AreaBot> bots;
    // Bot 13 is placed in area 1, the player's location. The monster made below has its own id 9
    // and refers to 13 for its place.
    bots.emplace(13, AreaBot(object({{"id", 13}, {"areaId", 1}})));
    World::sharedInstance().initAreaBots(std::move(bots));
    auto alone = BotObject2::botObject2(map.get());
    ASSERT_TRUE(alone->initWithAreaBot(AreaBotInfo(object({{"id", 9}, {"areaBotId", 13}}))));
    area->useObject(alone);
    sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["cmd"]), "attackBot");
    // The attack names the monster on the map, 9, not its area record, 13.
    EXPECT_EQ(int(sent[0]["id"]), 9);
    // The player moves on to area 3 while the monster stays in area 1, so neither using it nor
    // double-tapping it may send an attack.
    World::sharedInstance().user().setArea(3);
    area->useObject(alone);
    area->selectObject(alone, true);
    EXPECT_TRUE(commands().empty());

    // A capture-the-flag fighter is attacked by nick.
    auto flagman = SwfObject2::swfObject2(map.get());
    flagman->setCtfFightUser(BaseUser(object({{"id", 5}, {"nick", "Nick"}})));
    // The player is still in area 3, yet this attack goes out: the location check of the monsters
    // does not hold back a fighter.
    area->useObject(flagman);
    sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["cmd"]), "attackUser");
    // The server is told the nick; the id 5 of the user is not what is checked here.
    EXPECT_EQ(std::string(sent[0]["nick"]), "Nick");
    // A tap may hit no object, so a null pointer must be accepted even as a double tap.
    area->selectObject(nullptr, true); // nothing
}

} // namespace
