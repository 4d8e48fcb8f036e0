// The task window tests' fixture: the inventory fixture (a main GUI of
// 1200 × 800 in its normal state, installed as the screen) against a game
// server peer on loopback, a set server clock, the task window's pictures
// as 16 × 16 frames of the test atlas and the large font as the team font.
// Task, goal, type, NPC, area, level and event tables are set by each test
// through the helpers; the player, the settings, the clock and the tables
// are put back in TearDown.
#pragma once

#include "gui/inventory/InventoryTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "app/timer/ServerTime.h"
#include "gui/main/MainGUI.h"
#include "gui/windows/quests/GUITaskWindow.h"
#include "messages/records/NpcDialogRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "templates/Settings.h"
#include "templates/TaskTemplates.h"
#include "user/ActiveEvents.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/ServerClock.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace queststest {

using testing_support::object;

// Sets up a playable session for quest tests and takes it down again. SetUp prepares fonts,
// pictures, clock and tables first, then builds the GUI, enters the game against the peer and
// picks up the task window. Tests fill the world's tables with the static helpers, act on widgets,
// and let frames() carry queued events and network traffic forward. Commands are read back from
// the peer's record, which grows for the whole test. World, server and clock are shared by the
// process, so TearDown has to put them back for the next test.
class QuestsTest : public inventorytest::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        // Overwriting is needed because the copy from an earlier test may still be there, and
        // copy_file would otherwise throw.
        std::filesystem::copy_file(fonts + "normal.fnt", fonts + "large.fnt",
                                   std::filesystem::copy_options::overwrite_existing);
        auto& frames = engine::SpriteFrameCache::shared();
        // These names all share one existing frame, so the pictures can be found by name but
        // cannot be told apart by size.
        for (char const* name :
             {"static/data/gui/userInfo/cellBig.png", "static/data/gui/icons/openbankIcon.png",
              "static/data/gui/icons/openbagIcon.png", "static/data/gui/icons/teleportIcon.png",
              "static/data/gui/icons/bigBagActive.png", "static/data/gui/icons/checkBigIcon.png",
              "static/data/gui/quests/eye1.png", "static/data/gui/quests/eye2.png",
              "static/data/gui/userInfo/item_info_overlay.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);
        // The source reads the member at each call, so a test moves server time by assigning to
        // clock. It captures this fixture and must be replaced before the fixture is destroyed.
        Morvik::ServerTime::setSource([this] { return clock; });
        World& world = World::sharedInstance();
        // Taken before a test can call setRefundRate(), which replaces the settings as a whole.
        savedSettings_ = world.getSettings();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"platform", object({{"android", 4}, {"web", 1}})},
                                        {"moneyType", object({{"game", 1}, {"real", 2}})}})));
        world.setTaskTypes(AmfLongMap<TaskType>(object({{"1", object({{"id", 1}})}})));
        makeGui(1200, 800);
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        // Redirected before the game is entered, so files written during play go to this test's
        // own directory.
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-17"));
        window = slots().taskWindow;
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        // The window is closed and released while the GUI, the session and the tables still exist;
        // it is null after a skipped SetUp.
        if (window) window->close();
        window.reset();
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World& world = World::sharedInstance();
        world.user().reset("init");
        world.setSettings(Settings(savedSettings_));
        world.setEnums({});
        world.setTasks({});
        world.setTaskGoals({});
        world.setTaskTypes({});
        world.setNpcItems({});
        world.setNpcItemGroups({});
        world.setEvents({});
        world.setEventCounters({});
        // Drops the time source that captured this fixture, which would otherwise be left pointing
        // at a destroyed object.
        Morvik::Detail::installServerClock();
        InventoryTest::TearDown();
    }

    // ---- Tables ----
    static core::Amf table(std::initializer_list<core::Amf> rows) {
        // Rows are keyed by their id as text, so task(7) lands under "7"; a repeated id overwrites
        // the earlier row.
        core::Amf out = object({});
        for (core::Amf const& row : rows) out[std::to_string(static_cast<int>(row["id"]))] = row;
        return out;
    }
    static core::Amf
    task(int id, std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        core::Amf row = object({{"id", id},
                                {"title", "T" + std::to_string(id)},
                                {"type", 1},
                                {"level", 12},
                                {"description", "story"},
                                {"finishText", "done"}});
        // Extras are applied last and win over the defaults: task(3, {{"level", 10}}) has level 10
        // instead of 12. Fields without a default are added.
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    static core::Amf
    goal(int id, int taskId,
         std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        core::Amf row = object({{"id", id}, {"taskId", taskId}, {"description", "desc"}});
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    // The whole table is replaced, so a test lists all its tasks in one call.
    static void setTasks(std::initializer_list<core::Amf> rows) {
        World::sharedInstance().setTasks(AmfLongMap<Task>(table(rows)));
    }
    static void setGoals(std::initializer_list<core::Amf> rows) {
        World::sharedInstance().setTaskGoals(AmfLongMap<TaskGoal>(table(rows)));
    }
    // The player's task as the server reports it: goals id → (count, reached).
    static void giveTask(int taskId, bool finish,
                         std::vector<std::pair<int, std::pair<int, bool>>> const& goals) {
        // A goal given as {3, {2, true}} becomes entry "3" with taskGoalId 3, count 2 and reached
        // true; with no goals the table stays empty.
        core::Amf list = object({});
        for (auto const& [id, state] : goals)
            list[std::to_string(id)] =
                object({{"taskGoalId", id}, {"count", state.first}, {"reached", state.second}});
        World::sharedInstance().user().updateTask(
            TaskData(object({{"taskId", taskId}, {"finish", finish}, {"goals", list}})));
    }
    static void setRefundRate(double rate) {
        World& world = World::sharedInstance();
        core::Amf settings = object({{"refundRate", rate}});
        world.setSettings(Settings(settings));
    }

    // ---- Frames and commands ----
    void frames(int n = 1) {
        // The network goes first in each round, so what it delivers is there for the GUI step that
        // follows.
        for (int i = 0; i < n; ++i) {
            network_test::frame();
            step();
        }
    }
    // The button receives its own push directly, and the dispatcher then runs queued work without
    // a GUI frame.
    static void push(GUIWidget& button) {
        button.onWidgetAction(&button, 0, EvtWidgetPush, {});
        Morvik::Thread::Dispatcher::getInstance().update();
    }
    // The commands named `cmd` that reached the peer after "enter".
    std::vector<core::Amf> sent(std::string const& cmd) const {
        std::vector<core::Amf> out;
        // Index 0 is the "enter" command sent by SetUp. With an empty record the loop does not
        // run; otherwise matches come out in order of arrival.
        for (std::size_t i = 1; i < peer.commands().size(); ++i) {
            core::Amf command = network_test::decode(peer.commands()[i].body);
            if (static_cast<std::string>(command["cmd"]) == cmd) out.push_back(command);
        }
        return out;
    }
    // Waits for `count` commands named `cmd`.
    std::vector<core::Amf> await(std::string const& cmd, std::size_t count = 1) {
        // An EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value. After a timeout the list is shorter than asked for, so callers check its size
        // before indexing.
        EXPECT_TRUE(network_test::runUntil([&] { return sent(cmd).size() >= count; }));
        return sent(cmd);
    }
    // A command's keys but "seq" and "xxx".
    static std::set<std::string> keys(core::Amf const& command) {
        // A set makes the comparison independent of the order in which the command lists its
        // fields.
        std::set<std::string> out;
        for (auto const& [key, value] : command)
            if (key != "seq" && key != "xxx") out.insert(key);
        return out;
    }
    // The alert's button as the main GUI receives it.
    void answerAlert(int tag) {
        // The action goes to the main GUI with the alert as its sender, and one frame lets the
        // consequences run.
        gui->onWidgetAction(gui->getAlert().get(), tag, EvtWidgetAction, {});
        frames();
    }

    // Server time in seconds, read live by the source installed in SetUp.
    double clock = 1000;
    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    std::shared_ptr<GUITaskWindow> window;

private:
    Settings savedSettings_;
};

} // namespace queststest
