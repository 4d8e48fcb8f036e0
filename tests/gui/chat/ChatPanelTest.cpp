// The chat panel against a game server peer on loopback and the Java
// stand-in: what it sends (recipients, tags, stars, the flood limit), its
// heights by state and keyboard with their announcements, and the message
// window's copy and complaint.
#include "gui/chat/ChatTestSupport.h"

#include "app/bus/Model.h"
#include "app/text/Markup.h"
#include "app/text/Utils.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUIChatMessageWindow.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "user/ChatTabData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace chattest;
using network_test::Recorder;

// A key the event lacks reads as an empty string, so a wrong event shows up as a failed
// comparison.
std::string text(EventData const& data, char const* key) {
    return getEventData<std::string>(data, key, "");
}

// Adds a game session to the chat fixture: goOnline logs in to the loopback peer, currentTab gives
// the panel a tab to send from, type and addBox fill the input, and awaitCommands waits for what
// the peer received. A test calls makeScreen before any of the panel helpers, because panel() is
// the chat panel of the GUI built there.
class ChatPanelTest : public ChatTest {
protected:
    void TearDown() override {
        // The server object is shared between tests, so a session opened here is logged out before
        // the base fixture takes the GUI down. A test that stayed offline leaves it alone.
        if (online_) MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        ChatTest::TearDown();
    }
    // The session on the peer; the commands after "enter" come in order.
    void goOnline() {
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        // Set before the login is checked: a failing ASSERT_TRUE returns from this helper at once,
        // and TearDown must still reset the server then. The assertion ends the helper, not the
        // test that called it.
        online_ = true;
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
    }
    std::vector<core::Amf> commandsNamed(std::string const& name) {
        return network_test::commandsNamed(peer, name);
    }
    // The count is a running total over everything the peer has received, not the number of new
    // commands: a test that has seen one line waits for 2 to see the next.
    bool awaitCommands(std::string const& name, std::size_t count) {
        return network_test::runUntil([&] { return commandsNamed(name).size() >= count; });
    }
    // A current channel tab sending to "area".
    std::shared_ptr<GUIChatChannelTab> currentTab(bool virtualMode = false) {
        auto const& strip = panel().getChannelTabPanel();
        // The mask 2 | 1 matches the bits the fixture gives the area and user channels.
        ChatTabData data("t", "T", 2 | 1, {}, {}, virtualMode, false);
        auto tab = strip->addTab(data, false);
        strip->selectTabById(tab->getId(), false);
        // The panel is told of the switch by hand after the strip has selected the tab, so the tab
        // is current as soon as the helper returns.
        panel().onSwitchToTab(tab);
        return tab;
    }
    void type(std::string const& line) { panel().getChatEdit()->setString(line); }
    void addBox(std::string const& nick, int state) {
        auto const& edit = panel().getChatEdit();
        edit->addToPrompt(GUIChatUserBox::userBox(edit, nick, state), true);
    }
    // System lines the panel posted for the chat model.
    std::vector<std::string> systemLines(Recorder const& heard) {
        std::vector<std::string> out;
        for (auto const& data : heard.of(EvtChatMessage))
            if (auto line =
                    getEventData<std::shared_ptr<ChatMessage>>(data, "chatMessage", nullptr))
                out.push_back(line->getMsg());
        return out;
    }

    // Declared before the peer and so destroyed after it: the session's writable directory
    // outlives the peer.
    testing_support::TempDir dir;
    peers::HttpGamePeer peer;

private:
    bool online_ = false;
};

// One line with two recipients and two lines from the table make three sends, which the flood
// limit still allows; the fourth is refused until the ages of the earlier ones run out.
TEST_F(ChatPanelTest, ATypedLineGoesWithItsRecipientsWithinTheFloodLimit) {
    makeScreen(1024, 768);
    goOnline();
    currentTab();
    Recorder heard(*Model::sharedInstance(), {EvtChatMessage});
    // Groups in braces that touch each other are sent with a comma and a space between them, so
    // "{a}{b}" arrives as "{a}, {b}".
    type("{a}{b}");
    // The boxes become the "to" list in the order they were added, and the mix of one private and
    // one open box shows which kind decides the channel.
    addBox("n1", GUIChatUserBox::Private);
    addBox("n2", GUIChatUserBox::Open);
    panel().sendTypedMessage();
    ASSERT_TRUE(awaitCommands("sendChatMessage", 1));
    core::Amf sent = commandsNamed("sendChatMessage")[0];
    EXPECT_EQ(static_cast<std::string>(sent["msg"]), "{a}, {b}");
    EXPECT_EQ(static_cast<std::string>(sent["to"][0]), "n1");
    EXPECT_EQ(static_cast<std::string>(sent["to"][1]), "n2");
    EXPECT_EQ(static_cast<int>(sent["channel"]), kUser) << "one private box makes it private";
    EXPECT_EQ(static_cast<std::string>(sent["lang"]), "ru")
        << "the session's language for a channel that depends on it";
    EXPECT_TRUE(panel().getChatEdit()->getWString().empty());
    EXPECT_TRUE(panel().getChatEdit()->getPromptItems().empty()) << "no lock: the boxes go";

    // A null "sent" marks a line that must not go out. The stars are dropped: "***" leaves
    // nothing, while "*x} {y}" loses its star and has "} {" turned into "}, {". "{p},{q}" already
    // has its comma and gains the space.
    struct Case {
        char const* typed;
        char const* sent;
    } const cases[] = {{"***", nullptr}, {"*x} {y}", "x}, {y}"}, {"{p},{q}", "{p}, {q}"}};
    // One line has gone out already, and a refused case does not raise the total, so the loop ends
    // at 3.
    std::size_t expected = 1;
    for (Case const& c : cases) {
        type(c.typed);
        panel().sendTypedMessage();
        if (!c.sent) {
            EXPECT_EQ(panel().getChatEdit()->getString(), c.typed) << "nothing left to send";
            continue;
        }
        ASSERT_TRUE(awaitCommands("sendChatMessage", ++expected)) << c.typed;
        core::Amf last = commandsNamed("sendChatMessage").back();
        EXPECT_EQ(static_cast<std::string>(last["msg"]), c.sent);
        EXPECT_EQ(static_cast<int>(last["channel"]), kArea) << "a tab without a channel: area";
    }
    EXPECT_TRUE(systemLines(heard).empty());

    // Three went out within five seconds: the fourth waits with a line.
    type("fourth");
    // The refusal line goes through the event queue, so the queue is drained before the recorder
    // is read.
    panel().sendTypedMessage();
    drain();
    EXPECT_EQ(systemLines(heard),
              std::vector<std::string>{"Вы пытаетесь отправлять сообщения слишком часто."});
    EXPECT_EQ(panel().getChatEdit()->getString(), "fourth") << "the text stays";
    // The ages grow by the time handed to clientUpdate, so no real waiting is needed. The loop
    // makes 151 steps of 1/30 second, about 5.03 seconds; the step beyond 150 carries the ages
    // past the five-second limit in spite of float rounding.
    for (int i = 0; i <= 5 * 30; ++i) panel().clientUpdate(1.0f / 30);
    EXPECT_TRUE(panel().getSentMessageAges().empty());
    panel().sendTypedMessage();
    // The total is 4 and not 5: the refused attempt never reached the peer.
    ASSERT_TRUE(awaitCommands("sendChatMessage", 4));
    EXPECT_EQ(static_cast<std::string>(commandsNamed("sendChatMessage").back()["msg"]), "fourth");
}

TEST_F(ChatPanelTest, TheFightTeamTabSendsToItsChannelAndLongTextsStay) {
    makeScreen(1024, 768);
    goOnline();
    // Passing true makes the tab virtual, which is what turns the channel of its lines from area
    // to fight team.
    currentTab(true);
    type("go");
    panel().sendTypedMessage();
    ASSERT_TRUE(awaitCommands("sendChatMessage", 1));
    EXPECT_EQ(static_cast<int>(commandsNamed("sendChatMessage")[0]["channel"]), kFightTeam);
    Recorder heard(*Model::sharedInstance(), {EvtChatMessage});
    // The limit is 200 characters inclusive. canSendMsg posts the refusal itself, so the two calls
    // together leave exactly one system line, from the text of 201.
    EXPECT_FALSE(panel().canSendMsg(std::wstring(201, L'x'), kArea));
    EXPECT_TRUE(panel().canSendMsg(std::wstring(200, L'x'), kArea));
    drain();
    EXPECT_EQ(systemLines(heard), std::vector<std::string>{"Превышен размер сообщения."});
}

TEST_F(ChatPanelTest, HeightsFollowTheStateAndAreAnnouncedAtOnce) {
    // "fight" is the height expected in battle, with 0 for a window that has no room for the chat
    // there. A window 768 high gives 384 in the normal state and 256 in battle; one 720 high gives
    // 360 and then a request to close.
    struct Case {
        int width, height;
        int fight;
    } const cases[] = {{1024, 768, 256}, {1280, 720, 0}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.width);
        GUIChatPanel& chat = makeScreen(c.width, c.height);
        EXPECT_TRUE(chat.isOpen()) << "the normal state opens the chat the player left open";
        EXPECT_EQ(chat.getHeight(), c.height / 2);
        // Built after makeScreen, so that events from building and opening the chat are not
        // counted.
        Recorder heard(*Model::sharedInstance(), {EvtChatHeight, EvtCloseModule});
        chat.setState(true);
        if (c.fight > 0) {
            ASSERT_EQ(heard.of(EvtChatHeight).size(), 1u) << "dispatched, not queued";
            EXPECT_EQ(getEventData<int>(heard.of(EvtChatHeight)[0], "height", -1), c.fight);
            EXPECT_EQ(chat.getHeight(), c.fight);
        } else {
            // Unlike the height, which is checked without draining, the close request is looked
            // for after the queue has run.
            drain();
            ASSERT_EQ(heard.of(EvtCloseModule).size(), 1u) << "no room in a battle";
            EXPECT_EQ(text(heard.of(EvtCloseModule)[0], "module"), "chat");
        }
        chat.setState(true);
        // "At most one" suits both sizes: the first has announced its height once, and the second
        // need not announce any.
        EXPECT_LE(heard.of(EvtChatHeight).size(), 1u) << "the same height is not announced again";
        // The loop builds two GUIs within one test, so each is taken down by hand: it leaves its
        // state, is unhooked from the world and the scene, is uninstalled, and then the last
        // pointer held here is dropped. TearDown finds gui null afterwards and skips its own state
        // change.
        gui->setState(MainGUI::StateNone);
        World::sharedInstance().setGui(nullptr, nullptr);
        scene->removeChild(gui);
        MainGUI::install(nullptr);
        gui.reset();
    }
}

TEST_F(ChatPanelTest, TheKeyboardTakesTheScreenAndReturnSendsAndGivesTheHeightBack) {
    GUIChatPanel& chat = makeScreen(1024, 768);
    goOnline();
    auto tab = currentTab();
    ChatTabData plus;
    // This second tab is there to show that the keyboard disables it and that closing the keyboard
    // enables it again.
    auto plusTab = chat.getChannelTabPanel()->addTab(plus, true);
    chat.open();
    Recorder heard(*Model::sharedInstance(),
                   {EvtChatKeyboardOpen, EvtChatKeyboardClose, Evt(Gui::kEvtClosePopups)});
    testjvm::answerInt("getVisibleHeight", 768 - 300);
    auto const& edit = chat.getChatEdit();
    // The field's actions are delivered by hand in the order attach, showing, return, detach, with
    // no real keyboard behind them.
    chat.onWidgetAction(edit.get(), 0, EvtTextEditAttach, {});
    drain();
    EXPECT_EQ(heard.of(EvtChatKeyboardOpen).size(), 1u);
    EXPECT_TRUE(chat.isKeyboardOpen());
    EXPECT_EQ(chat.getHeight(), 768) << "the chat covers the screen";
    EXPECT_EQ(chat.getInputPanel()->getY(), 768 - chat.getInputPanel()->getHeight())
        << "the input on top";
    EXPECT_FALSE(plusTab->getIsEnabled());
    EXPECT_EQ(chat.getSoftKeyboardHeight(), 300);

    // Drops the events of attaching, so that the single popup closing counted below belongs to the
    // showing action.
    heard.received.clear();
    testjvm::answerInt("getVisibleHeight", 768 - 320);
    chat.onWidgetAction(edit.get(), 0, EvtTextEditShowing, {});
    drain();
    auto const closes = heard.of(Evt(Gui::kEvtClosePopups));
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(getEventData<std::list<int>>(closes[0], "types", {}),
              (std::list<int>{11, 12, 13, 17}));

    type("hello");
    chat.onWidgetAction(edit.get(), 0, EvtTextEditReturn, {});
    // The field's detaching reports 333 back to the panel.
    chat.onWidgetAction(edit.get(), 0, EvtTextEditDetach, {});
    drain();
    ASSERT_TRUE(awaitCommands("sendChatMessage", 1));
    EXPECT_EQ(static_cast<std::string>(commandsNamed("sendChatMessage")[0]["msg"]), "hello");
    EXPECT_FALSE(chat.isKeyboardOpen());
    // Half of 768; the height from before the keyboard is restored although the chat covered the
    // whole window meanwhile.
    EXPECT_EQ(chat.getHeight(), 384) << "back to half the window";
    EXPECT_EQ(chat.getInputPanel()->getY(), 0);
    EXPECT_TRUE(plusTab->getIsEnabled());
    EXPECT_EQ(heard.of(EvtChatKeyboardClose).size(), 1u);
}

TEST_F(ChatPanelTest, ATimeLabelOpensTheMessageWindowWhichCopiesAndComplains) {
    GUIChatPanel& chat = makeScreen(1024, 768);
    goOnline();
    currentTab();
    // The time is 25790 seconds, that is 7 hours, 9 minutes and 50 seconds. The label pads both
    // parts and drops the seconds, giving "07:09".
    auto const msg = message({"<b>text</b>", kArea, "bob", {"a", "b"}, 7 * 3600 + 9 * 60 + 50});
    auto label = GUIChatTimeLabel::chatTimeLabel(msg, 0);
    EXPECT_EQ(label->getString(), "07:09");
    // The tag in the parameter tells the panel that the sender is a time label, whose message it
    // then shows in the window.
    chat.onWidgetAction(label.get(), GUIChatPanel::TagTimeLabel, EvtWidgetPush, {});
    auto const& window = slots().chatMessageWindow;
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitle(), "BOB:") << "titles show in capitals";
    EXPECT_EQ(window->getTextEdit()->getString(), Utils::escapeMarkup("<b>text</b>"))
        << "the player's text shows as written, no tag opens";
    EXPECT_FALSE(window->getMentorsButton()->getIsVisible()) << "no mentor, no right";

    window->onWidgetAction(window->getCopyToClipboardButton().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(window->isOpen());
    auto const copied = testjvm::lastArg("setClipboardText", 0);
    ASSERT_TRUE(copied);
    // The clipboard gets the raw text, not the escaped form shown in the window, with the
    // recipients "a" and "b" joined by a comma after the sender.
    EXPECT_EQ(Utils::utf16ToUtf8(std::wstring(copied->begin(), copied->end())),
              "07:09 bob »a, b: <b>text</b>");

    // The complaint asks first; its text keeps the player's mark-up inert.
    window->openWithMessage(msg);
    window->onWidgetAction(window->getComplainButton().get(), 0, EvtWidgetPush, {});
    auto const& asked = gui->getMsgWindow();
    ASSERT_TRUE(asked && asked->isOpen());
    auto const& inner = *asked->getInnerFrame();
    // The lookups below go by index, answers at 0 and question at 1, so the count is settled
    // first.
    ASSERT_EQ(inner.getWidgetCount(), 2);
    auto const question = std::dynamic_pointer_cast<GUIRichTextView>(inner.getWidget(1));
    ASSERT_TRUE(question);
    EXPECT_NE(question->getText().find("bob: " + Utils::escapeMarkup("<b>text</b>")),
              std::string::npos)
        << question->getText();
    auto const answers = std::dynamic_pointer_cast<GUIFrame>(inner.getWidget(0));
    ASSERT_TRUE(answers);
    // The first answer confirms; the frames after it let the confirmation run before the peer is
    // asked for the complaint.
    answers->getWidget(0)->dispatchAction(EvtWidgetPush, {});
    step(2);
    ASSERT_TRUE(awaitCommands("complain", 1));
    core::Amf complaint = commandsNamed("complain")[0];
    EXPECT_EQ(static_cast<std::string>(complaint["type"]), "chat");
    EXPECT_EQ(static_cast<std::string>(complaint["from"]), "bob");
    EXPECT_EQ(static_cast<std::string>(complaint["to"][1]), "b");
    // The panel keeps the number its complaint went out with, and uses it to pick the matching
    // reply out of the others.
    int const seq = static_cast<int>(complaint["seq"]);
    EXPECT_EQ(chat.getComplaintSeq(), seq);

    Recorder heard(*Model::sharedInstance(), {EvtChatMessage});
    Model::sharedInstance()->dispatchEvent(EvtServerReply, {{"seq", seq + 1}});
    EXPECT_EQ(chat.getComplaintSeq(), seq) << "another reply";
    // The matching reply posts the line for the player and sets the number back to 0, which stands
    // for no complaint waiting.
    Model::sharedInstance()->dispatchEvent(EvtServerReply, {{"seq", seq}});
    drain();
    EXPECT_EQ(systemLines(heard), std::vector<std::string>{"Жалоба на сообщение bob отправлена."});
    EXPECT_EQ(chat.getComplaintSeq(), 0);
}

} // namespace
