// The re-login and guest registration alerts the player's message door opens
// from the enter reply, what the re-login button does to a live session on a
// loopback peer, and the extended public data a profile window asks for with
// the reply's 215.
#include "network/AccountTestSupport.h"
#include "network/GameChannelFixture.h"

#include "app/bus/EventRead.h"
#include "gui/toolkit/GUIAlert.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/SocialReplies.h"
#include "user/ReloginAlerts.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

// Drives one player with reply records and watches what leaves it: windows opened on a recording
// main GUI, commands on the loopback peer and events on the bus. Replies go straight into the
// player's onMessage, so only the tests that look at the session or at sent commands log in. The
// recording GUI has to be installed as the main GUI before a reply is handled, or the alerts would
// open elsewhere. Events are queued, so a test runs a frame before it reads what the bus
// delivered.
constexpr Evt kPubData = static_cast<Evt>(215);

// Texts are compared whole, so spacing and font markup count. The warning about cancelling belongs
// to the alert that has a cancel button; kResetAlone is the text when there is none.
std::string const kResetWithCancel =
    "Сервер при входе требует заново войти в игру(неверный cid).\n<font "
    "color=#0xB10000>При отмене стабильность игры не гарантируется.</font>";
std::string const kResetAlone = "Сервер требует заново войти в игру";

// The main GUI with the order of what it was asked to open and the dialog
// actions queued on it written down; alerts still reach the real message box.
class RecordingGUI : public MainGUI {
public:
    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                   std::function<void()> const& onClose) override {
        // Noted before the base call, so the log keeps the order of the requests. The base still
        // has to run: it fills the shown-alerts list that lastAlert() reads.
        opened.push_back("alert");
        MainGUI::showAlert(title, text, buttons, keep, closable, onClose);
    }
    // Logged without calling the base, so no guest window is built and the test sees just the
    // request.
    void showLoginAlertGuestRegistrationWindow() override { opened.push_back("guest"); }
    void addMainGuiAction(int action, Evt evt) override { guiActions.push_back({action, evt}); }

    std::vector<std::string> opened;
    std::vector<std::pair<int, Evt>> guiActions;
};

class ReloginAlertsTest : public network_test::GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        MainGUI::install(screen);
        // The message box needs a state with a widgets holder; the loading
        // state has one and builds no windows.
        screen->setState(MainGUI::StateLoading);
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        // The player goes before the screen is replaced and the base fixture is torn down. A plain
        // MainGUI then takes over, so that later tests do not reach this recorder.
        user.reset();
        MainGUI::install(std::make_shared<MainGUI>());
        GameChannelFixture::TearDown();
    }
    void enterReply(bool reset, bool guest) {
        user->onMessage(std::make_shared<EnterReply>(object(
            {{"cmd", "enter"}, {"status", true}, {"reset", reset}, {"guestExceeded", guest}})));
    }
    // Needs at least one alert shown. It returns a reference into the GUI's list, so tests that go
    // on acting take a copy.
    MainGUI::ShownAlert const& lastAlert() const { return screen->getShownAlerts().back(); }

    std::shared_ptr<RecordingGUI> screen = std::make_shared<RecordingGUI>();
    std::unique_ptr<UserVO> user;
};

TEST_F(ReloginAlertsTest, TheEnterReplyFlagsOpenTheGuestWindowThenTheResetAlert) {
    struct Case {
        bool reset, guest;
        std::vector<std::string> opened;
    };
    // One player takes all four replies, so a flag left over from an earlier one would show in the
    // next row. With both flags set the guest window comes first and the alert second.
    for (Case const& c : {Case{false, false, {}}, Case{false, true, {"guest"}},
                          Case{true, false, {"alert"}}, Case{true, true, {"guest", "alert"}}}) {
        SCOPED_TRACE(testing::Message() << "reset " << c.reset << " guest " << c.guest);
        screen->opened.clear();
        enterReply(c.reset, c.guest);
        EXPECT_EQ(screen->opened, c.opened);
    }

    MainGUI::ShownAlert const alert = lastAlert();
    EXPECT_EQ(alert.title, "Информация");
    EXPECT_EQ(alert.text, kResetWithCancel);
    EXPECT_TRUE(alert.keep);
    EXPECT_TRUE(alert.closable);
    EXPECT_FALSE(alert.onClose);
    ASSERT_EQ(alert.buttons.size(), 2u);
    GUIAlertButtonWithTag const& green = alert.buttons.front();
    GUIAlertButtonWithTag const& red = alert.buttons.back();
    EXPECT_EQ(green.getTitle(), "Заново войти в игру");
    EXPECT_EQ(green.getColor(), "Green");
    EXPECT_EQ(green.getTag(), 0);
    EXPECT_TRUE(green.getOnPress());
    EXPECT_EQ(red.getTitle(), "Отмена");
    EXPECT_EQ(red.getColor(), "Red");
    EXPECT_EQ(red.getTag(), 0);
    EXPECT_FALSE(red.getOnPress()) << "cancel only closes the alert";
    ASSERT_TRUE(screen->getAlert());
    EXPECT_TRUE(screen->getAlert()->isOpen());
}

TEST_F(ReloginAlertsTest, WithoutCancelTheResetAlertHasTheGreenButtonAlone) {
    Detail::showResetAlert(false);
    ASSERT_EQ(screen->opened, std::vector<std::string>{"alert"});
    EXPECT_EQ(lastAlert().title, "Информация");
    EXPECT_EQ(lastAlert().text, kResetAlone);
    ASSERT_EQ(lastAlert().buttons.size(), 1u);
    EXPECT_EQ(lastAlert().buttons.front().getColor(), "Green");

    Detail::showGuestRegistrationAlert();
    EXPECT_EQ(screen->opened, (std::vector<std::string>{"alert", "guest"}));
}

TEST_F(ReloginAlertsTest, ReloginEndsTheSessionAndQueuesLeavingTheGameCancelDoesNot) {
    login(peer.url());
    enterReply(true, false);
    MainGUI::ShownAlert const alert = lastAlert();
    ASSERT_EQ(alert.buttons.size(), 2u);

    // "Отмена" closes the alert through its tag and leaves the session be.
    screen->onWidgetAction(screen->getAlert().get(), alert.buttons.back().getTag(), EvtWidgetAction,
                           {});
    EXPECT_FALSE(screen->getAlert()->isOpen());
    EXPECT_NE(server()->getSession(), nullptr);
    EXPECT_TRUE(screen->guiActions.empty());
    // Runs the queue first, so an empty list means that cancel raised no reset, not that the event
    // was still waiting.
    network_test::frame();
    EXPECT_TRUE(bus.of(EvtReset).empty());

    // getOnPress() hands back the stored handler and the second pair of parentheses runs it. The
    // alert is a copy, so this works after the box has closed. The session is gone at once;
    // EvtReset arrives with the next frame.
    alert.buttons.front().getOnPress()();
    EXPECT_EQ(server()->getSession(), nullptr);
    EXPECT_EQ(screen->guiActions,
              (std::vector<std::pair<int, Evt>>{{-151, static_cast<Evt>(322)}}));
    network_test::frame();
    std::vector<EventData> const resets = bus.of(EvtReset);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(getEventData<std::string>(resets[0], "reason", ""), "resetWithLogout");
}

TEST_F(ReloginAlertsTest, FullPublicDataIsAskedForAndItsReplyRaises215BeforeTheRecordReads) {
    login(peer.url());
    server()->enter();
    user->getUserFullPubData("bob", true);
    // The enter command is the first one the peer gets, so the data request is the second, at
    // index 1.
    ASSERT_TRUE(network_test::runUntil([&] { return peer.commands().size() >= 2; }));
    ASSERT_EQ(peer.commands().size(), 2u);
    Amf const command = commandsSent()[1];
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "getUserFullPubData");
    EXPECT_EQ(static_cast<std::string>(command["nick"]), "bob");

    // A listener of 215 already reads the new record.
    struct Reader : EventListener {
        UserVO* user = nullptr;
        std::vector<EventData> payloads;
        std::vector<int> honors;
        void onEvent(Evt, EventDispatcher*, EventData const& data) override {
            payloads.push_back(data);
            // Read inside the event, so 12 can appear here only if the record was stored before
            // the listener was called.
            honors.push_back(user->getExtUser().getHonor());
        }
    } reader;
    reader.user = user.get();
    Model::sharedInstance()->addEventListener(kPubData, &reader);

    auto reply = [&](int seq, bool status, int honor) {
        user->onMessage(
            std::make_shared<UserFullPubDataReply>(object({{"cmd", "getUserFullPubData"},
                                                           {"seq", seq},
                                                           {"status", status},
                                                           {"nick", "bob"},
                                                           {"honor", honor},
                                                           {"ghost", true},
                                                           {"registerTime", 1500.5},
                                                           {"mounts", object({{"4", 9}})}})));
        network_test::frame();
    };
    reply(7, true, 12);
    ASSERT_EQ(reader.payloads.size(), 1u);
    EventData const& data = reader.payloads[0];
    EXPECT_EQ(data.size(), 4u);
    EXPECT_EQ(getEventData<int>(data, "seq", -1), 7);
    EXPECT_TRUE(getEventData<bool>(data, "status", false));
    // The reply holds no "compare": this is the true given to the request, which the player has to
    // remember until the answer comes.
    EXPECT_TRUE(getEventData<bool>(data, "compare", false));
    EXPECT_EQ(getEventData<std::string>(data, "nick", ""), "bob");
    EXPECT_EQ(reader.honors, std::vector<int>{12});
    UserFullPubData const& ext = user->getExtUser();
    EXPECT_EQ(ext.getNick(), "bob");
    EXPECT_TRUE(ext.getGhost());
    EXPECT_DOUBLE_EQ(ext.getRegisterTime(), 1500.5);
    EXPECT_EQ(ext.getMounts().size(), 1u);

    // A reset forgets the request and the record.
    user->reset("reset");
    EXPECT_EQ(user->getExtUser().getHonor(), 0);
    EXPECT_EQ(user->getExtUser().getNick(), "");
    // An answer after the reset still raises 215, but with nothing remembered: compare is false
    // and nick is empty although the reply names bob. The fallback values true and "?" differ from
    // the expected ones, so a missing key would fail too.
    reply(8, false, 3);
    ASSERT_EQ(reader.payloads.size(), 2u);
    EXPECT_FALSE(getEventData<bool>(reader.payloads[1], "compare", true));
    EXPECT_EQ(getEventData<std::string>(reader.payloads[1], "nick", "?"), "");
    EXPECT_FALSE(getEventData<bool>(reader.payloads[1], "status", true));
    // The listener lives on this stack frame, so it must leave the bus before the test returns.
    Model::sharedInstance()->removeEventListener(kPubData, &reader);
}

} // namespace
