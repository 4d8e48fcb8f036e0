// The player line tests' fixture: the chat fixture's main GUI in the normal
// state (so there is a chat panel with its input), a game server peer on
// loopback that records the commands, and recording stand-ins of the screen
// ports: the alerts, the confirmations ("Да" runnable), the popups and the
// windows the lines and actions open. The player "me" is level 10, kind 1
// ("sadar" 1, "valor" 2); the tables and the player's state are put back in
// TearDown.
#pragma once

#include "gui/chat/ChatTestSupport.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/screen/ScreenPort.h"
#include "app/thread/Dispatcher.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/BaseUser.h"
#include "messages/records/PartyRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/RecordingScreen.h"
#include "support/TempDir.h"
#include "user/UserVOImpl.h"

#include <string>
#include <vector>

namespace chatusertest {

using testing_support::object;

using RecordingScreen = testing_support::RecordingScreen;
using Alert = RecordingScreen::Alert;

// The windows' screen with the real chat panel; the popups, message windows
// and the other players' windows recorded.
class RecordingWindowsScreen : public WindowsScreenPort {
public:
    // Inside the initialiser's parentheses the name means the parameter, which is moved into the
    // member of the same name.
    explicit RecordingWindowsScreen(std::shared_ptr<GUIChatPanel> panel)
        : panel(std::move(panel)) {}
    std::shared_ptr<GUIChatPanel> getChatPanel() const override { return panel; }
    // The size must agree with the makeScreen(1024, 768) call in SetUp, or popups would be placed
    // for another screen.
    int getGuiHeight() const override { return 768; }
    int getGuiWidth() const override { return 1024; }
    // Always reports success. The stored copy shares ownership of the popup's content, so a test
    // can inspect it after the line has let go of it.
    bool openPopup(Gui::PopupParams const& params) override {
        popups.push_back(params);
        return true;
    }
    void showMsgWindow(Gui::Message::MessageDef const& def) override { messages.push_back(def); }
    void showGUIEditTextWnd(Gui::Message::GUIEditTextWndDef const& def) override {
        editTexts.push_back(def);
    }
    // A plain switch set by the test, separate from both fightMode and the shared FightModel.
    bool isFightState() const override { return fight; }
    void openLootDistribution(std::string const& nick, PartyItem const& item,
                              int count) override {
        // Calls are logged as words split by spaces, so tests compare whole strings; changing a
        // format here breaks those comparisons.
        calls.push_back("lootDistribution " + nick + " " + item.getId() + " " +
                        std::to_string(count));
    }
    std::string getAttackUserOppNick() const override { return attackOpponent; }
    void closeAttackUserDialog() override { calls.push_back("closeAttackDialog"); }
    std::shared_ptr<GUILootPopup> getLootPopup() const override { return lootPopup; }
    void openAttackUserDialog(BaseUser const& user) override {
        calls.push_back("attackDialog " + user.getNick());
    }
    void openCurseUserDialog(BaseUser const& user, bool mechanoid) override {
        calls.push_back((mechanoid ? "mechanoid " : "curse ") + user.getNick());
    }
    void openHealerDialog(BaseUser const& user) override {
        calls.push_back("healer " + user.getNick());
    }
    void showSendGiftWindow(std::string const& recipient, int kind) override {
        // Any kind other than 0 is logged as "clanGift", so the exact value can't be checked from
        // the log.
        calls.push_back((kind != 0 ? "clanGift " : "gift ") + recipient);
    }
    void showWebWindow(std::string const& title, std::string const& address, bool, bool) override {
        calls.push_back("web " + title + " " + address);
    }
    bool isFightMode() const override { return fightMode; }
    void openTeleportItemBuyDialog(int areaId, bool flag, bool hasItem, bool overloaded,
                                   bool vigourShort) override {
        // The flags become digits without spaces between them: area 5 with true, false, true,
        // false gives "teleportItemBuyDialog 5 1010".
        calls.push_back("teleportItemBuyDialog " + std::to_string(areaId) + " " +
                        std::to_string(flag) + std::to_string(hasItem) +
                        std::to_string(overloaded) + std::to_string(vigourShort));
    }
    void showChangeRoleDialog(BaseUser const& member, bool assignMode) override {
        calls.push_back((assignMode ? "assign " : "swap ") + member.getNick());
    }
    std::shared_ptr<GUIChatPanel> panel;
    std::vector<Gui::PopupParams> popups;
    std::vector<Gui::Message::MessageDef> messages;
    std::vector<Gui::Message::GUIEditTextWndDef> editTexts;
    bool fight = false;
    bool fightMode = false;
    std::string attackOpponent;
    std::shared_ptr<GUILootPopup> lootPopup;
    // The other players' windows asked for, in order.
    std::vector<std::string> calls;
};

// The record holds only the fields given, so whatever a test leaves out falls to BaseUser's own
// handling of a missing field.
inline BaseUser user(core::Amf fields) {
    return BaseUser(fields);
}

class ChatUserTest : public chattest::ChatTest {
protected:
    // Order matters: the recording windows are built around the chat panel, so the base GUI has to
    // exist first, and the windows port in use is remembered before it is replaced.
    void SetUp() override {
        chattest::ChatTest::SetUp();
        if (IsSkipped()) return;
        makeScreen(1024, 768);
        World& world = World::sharedInstance();
        // These numbers are what the tests' records refer to: kind 2 is "valor", and
        // punishmentMask 1 matches prison but not poverty. The tests' expectations depend on them.
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"chatChannel", object({{"area", chattest::kArea},
                                            {"clan", chattest::kClan},
                                            {"trade", chattest::kTrade},
                                            {"user", chattest::kUser},
                                            {"fightTeam", chattest::kFightTeam}})},
                    {"langs", object({{"ru", 1}, {"en", 2}, {"de", 4}})},
                    {"kind", object({{"sadar", 1}, {"valor", 2}})},
                    {"punishmentType", object({{"prison", 1}, {"poverty", 2}})},
                    {"moneyType", object({{"real", 2}})}})));
        UserVO& me = world.user();
        me.setLevel(10);
        me.setKind(1);
        windows = std::make_shared<RecordingWindowsScreen>(slots().chatPanel);
        ScreenPort::install(screen);
        previousWindows_ = WindowsScreenPort::current();
        WindowsScreenPort::install(windows);
    }
    // The world and the ports outlive a test, so what a test may have changed is cleared here, the
    // windows port is put back, and only then does the base fixture go down.
    void TearDown() override {
        // Only a test that called goOnline() has a session to end.
        if (online_) MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        UserVO& me = World::sharedInstance().user();
        me.getImpl().access = boost::none;
        me.getParty().clear();
        me.getImpl().raid = HeroRaid();
        me.getImpl().friends.clear();
        me.getImpl().autoUseItems.clear();
        me.getBag().clear();
        me.reset("test");
        WindowsScreenPort::install(previousWindows_);
        chattest::ChatTest::TearDown();
    }
    // The session on the peer; the commands after "enter" come in order.
    void goOnline() {
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        // Files written during the session go to the fixture's temporary directory.
        engine::FileUtils::shared().setWritablePath(dir.str());
        // Set before the attempt, so that TearDown resets the server even when entering fails
        // halfway.
        online_ = true;
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
    }
    // Every command after "enter", in order.
    std::vector<core::Amf> sent() { return network_test::commandsBesidesPings(peer, 1); }
    // The commands after "enter" once `count` came.
    std::vector<core::Amf> awaitSent(std::size_t count) {
        // EXPECT is used because ASSERT can't return from a function with a result. If the
        // commands don't come, the failure is recorded and the shorter list is returned, so
        // callers check the size before indexing. It may also hold more than count.
        EXPECT_TRUE(network_test::runUntil([&] { return sent().size() >= count; }));
        return sent();
    }
    static std::string cmd(core::Amf const& command) {
        return static_cast<std::string>(command["cmd"]);
    }

    // Made with the fixture, unlike windows, which must wait for the chat panel.
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    std::shared_ptr<RecordingWindowsScreen> windows;
    testing_support::TempDir dir;
    peers::HttpGamePeer peer;

private:
    bool online_ = false;
    // Held weakly, so remembering the earlier port doesn't prolong its life.
    std::weak_ptr<WindowsScreenPort> previousWindows_;
};

} // namespace chatusertest
