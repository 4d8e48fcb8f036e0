// The chat panel's message rows and send checks against a game server peer
// on loopback: what is refused before anything leaves (length, the morok,
// silence) and how the refusal shows, the rows of the message list with
// their recipient tags, the recipient boxes typed or tapped, and the
// complaint receipt.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "app/text/Markup.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "user/ChatTabData.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace chatusertest;
using chattest::kArea;
using chattest::kClan;
using chattest::kUser;
using network_test::Recorder;

// Checks the panel from both ends: what the player sees in the rows, boxes and system lines, and
// what the loopback peer receives. A Recorder catches chat lines posted on the Model, which show
// up only after drain(), while commands to the peer need goOnline() first and runUntil() to wait
// for them. The morok and the silence live in World's user and outlast a single step, so the tests
// set them in order and TearDown clears them.
class ChatMessagesTest : public ChatUserTest {
protected:
    // The user belongs to a singleton that outlives the test; a morok or silence left on it would
    // make sends in later tests be refused.
    void TearDown() override {
        UserVO& me = World::sharedInstance().user();
        me.setInvis(false);
        me.getImpl().gag = GagSet();
        ChatUserTest::TearDown();
    }
    // A current tab of the private and area channels, sending to "area".
    std::shared_ptr<GUIChatChannelTab> currentTab() {
        auto const& strip = panel().getChannelTabPanel();
        // Channels are bits of one mask, so 1 | 2 makes a tab that takes both.
        ChatTabData data("t", "T", 1 | 2, {}, {}, false, false);
        auto tab = strip->addTab(data, false);
        strip->selectTabById(tab->getId(), false);
        panel().onSwitchToTab(tab);
        return tab;
    }
    // The server's clock as the peer's replies set it.
    static void setServerTime(double time) {
        // A reply holding nothing but "time" is handed straight to the reply handler, so the clock
        // moves without any command being sent.
        MorvikServer::shared()->poolingHandler(object({{"time", time}}));
    }
    static std::vector<std::shared_ptr<ChatMessage>> lines(Recorder const& heard) {
        std::vector<std::shared_ptr<ChatMessage>> out;
        // An event without a message yields a null entry rather than being dropped, so the count
        // still equals the number of events heard.
        for (auto const& data : heard.of(EvtChatMessage))
            out.push_back(getEventData<std::shared_ptr<ChatMessage>>(data, "chatMessage", nullptr));
        return out;
    }
    // Pairs each nick with its state in the order shown, where 0 is open and 1 private. Prompt
    // items of another type are passed over.
    std::vector<std::pair<std::string, int>> boxes() {
        std::vector<std::pair<std::string, int>> out;
        for (auto const& item : panel().getChatEdit()->getPromptItems())
            if (auto box = std::dynamic_pointer_cast<GUIChatUserBox>(item))
                out.emplace_back(box->getNick(), box->getVisualState());
        return out;
    }
    // Counts by command name because the peer may hear other commands too, so the plain size of
    // sent() would not do.
    std::size_t chatCommands() {
        std::size_t count = 0;
        for (auto const& command : sent()) count += cmd(command) == "sendChatMessage" ? 1 : 0;
        return count;
    }
    // The message of a row of the list, as its time label holds it.
    std::string rowMessage(int index) {
        // Row 0 is the newest. A missing row, label or message gives an empty string, so a wrong
        // index fails a comparison instead of crashing the run.
        auto row =
            std::dynamic_pointer_cast<GUIFrame>(panel().getMessageList()->getListItem(index));
        auto time = row ? std::dynamic_pointer_cast<GUIChatTimeLabel>(row->getWidget(0)) : nullptr;
        return time && time->getMessage() ? time->getMessage()->getMsg() : std::string();
    }
    // The text of a message row of the list.
    std::string rowText(int index) {
        auto row =
            std::dynamic_pointer_cast<GUIFrame>(panel().getMessageList()->getListItem(index));
        // The text is the second widget, after the time label, so a row with fewer than two is
        // turned away before it is indexed.
        if (!row || row->getWidgetCount() < 2) return {};
        auto view = std::dynamic_pointer_cast<GUICustomRichTextView>(row->getWidget(1));
        return view ? view->getText() : std::string();
    }
};

TEST_F(ChatMessagesTest, RefusalsStayInTheClientAndShowAsServerTimedSystemLines) {
    goOnline();
    setServerTime(50000);
    currentTab();
    UserVO& me = World::sharedInstance().user();
    struct Case {
        char const* what;
        std::function<void()> arrange;
        std::wstring text;
        int channel;
        std::string refusal; // empty: passes
        bool morokBan;
    };
    // An hour's duration ends with its blank: the reason follows after it.
    std::string const silence =
        "На Вас наложено Заклинание тишины. Вы не можете писать в чат еще 1 ч. ";
    // The cases run in order and share the player's state: the morok set in the third holds for
    // the clan and private ones after it, and a silence holds until a later case replaces or lifts
    // it. Moving a case changes what it tests. The 200 letters are Cyrillic, two bytes each in
    // UTF-8, so the limit is shown to count characters and not bytes.
    Case const cases[] = {
        {"200 characters", [] {}, std::wstring(200, L'ж'), kArea, "", false},
        {"201 characters", [] {}, std::wstring(201, L'ж'), kArea, "Превышен размер сообщения.",
         false},
        {"the morok in the area", [&] { me.setInvis(true); }, L"hi", kArea,
         "Нельзя отправлять публичные сообщения находясь под действием заклятия морока.", true},
        {"the morok in the clan", [] {}, L"hi", kClan, "", false},
        {"the morok in private", [] {}, L"hi", kUser, "", false},
        {"silence with a reason",
         [&] {
             // The morok is lifted first, as it would refuse an area message by itself and hide
             // the silence.
             me.setInvis(false);
             // The time left runs from the server's clock to "time": 53600.5 - 50000 is 3600.5
             // seconds, shown as 1 hour with the fraction dropped. The period of 7200 would have
             // given 2 hours. The reason holds markup characters and must come out escaped.
             me.getImpl().gag =
                 GagSet(object({{"period", 7200}, {"reason", "x<b>"}, {"time", 53600.5}}));
         },
         L"hi", kArea, silence + "Причина: " + Utils::escapeMarkup("x<b>"), false},
        {"silence: the clan passes", [] {}, L"hi", kClan, "", false},
        {"silence without a reason",
         [&] {
             // Exactly 3600 seconds still reads as 1 hour. The private channel, open under the
             // morok, is closed under silence.
             me.getImpl().gag = GagSet(object({{"period", 7200}, {"time", 53600.0}}));
         },
         L"hi", kUser, silence, false},
        {"silence over", [&] { me.getImpl().gag = GagSet(); }, L"hi", kArea, "", false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // A fresh recorder for each case keeps lines of earlier refusals out of the count.
        Recorder heard(*Model::sharedInstance(), {EvtChatMessage});
        EXPECT_EQ(panel().canSendMsg(c.text, c.channel), c.refusal.empty());
        // The refusal is queued and not delivered inside canSendMsg, so nothing may be heard
        // before the drain.
        EXPECT_TRUE(heard.of(EvtChatMessage).empty()) << "posted for the next drain";
        drain();
        auto const posted = lines(heard);
        if (c.refusal.empty()) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0]->getMsg(), c.refusal);
        EXPECT_EQ(posted[0]->getSystem(), "SYSTEM");
        EXPECT_EQ(posted[0]->getChannel(), c.channel);
        EXPECT_EQ(posted[0]->getMsgTime(), 50000) << "the server's clock";
        EXPECT_EQ(posted[0]->getMorokBan(), c.morokBan);
    }

    // A refused text is not sent and stays typed.
    me.setInvis(true);
    panel().getChatEdit()->setString("public");
    panel().sendTypedMessage();
    drain();
    EXPECT_EQ(panel().getChatEdit()->getString(), "public");
    me.setInvis(false);
    // The text is not typed again: this send works only because the refused one was left in the
    // input.
    panel().sendTypedMessage();
    // The command crosses a real socket, so the test has to keep the network running until the
    // peer has it.
    ASSERT_TRUE(network_test::runUntil([&] { return chatCommands() == 1; }));
    EXPECT_EQ(static_cast<std::string>(sent().back()["msg"]), "public")
        << "only the one that passed reached the peer";
}

TEST_F(ChatMessagesTest, RowsCarryEscapedRecipientTagsAndTheOldestGoesAtNinetyNine) {
    auto tab = currentTab();
    auto const& list = panel().getMessageList();
    ASSERT_EQ(list->getListSize(), 0);
    // With neither a sender nor recipients there is nobody to list, which is the case where the
    // tag must be left out altogether.
    auto const quiet = chattest::message({"hi", kArea, "", {}, 1});
    panel().addMessageText(quiet, false);
    EXPECT_EQ(rowText(0).find("{users"), std::string::npos) << "no nicks, no tag";
    EXPECT_EQ(rowText(0).find("{privateusers"), std::string::npos);
    panel().clearMessagesText();
    EXPECT_EQ(list->getListSize(), 0);

    // The tag joins recipients and sender but leaves out the player: "me" and "ann" from "b,o}b"
    // give ann and the sender. That nick holds the comma that parts arguments and the brace that
    // ends the tag, so unescaped it would break the tag apart.
    panel().addMessageText(chattest::message({"hi", kArea, "b,o}b", {"me", "ann"}, 1}), false);
    std::string const open = rowText(0);
    // Searching backwards from position 0 can match only at the start, so this checks that the row
    // begins with the tag.
    EXPECT_EQ(open.rfind("{users " + Utils::escapeMarkup("ann") + "," +
                             Utils::escapeMarkup("b,o}b") + "}",
                         0),
              0u)
        << "a nick's own comma or brace opens no argument: " << open;
    panel().addMessageText(chattest::message({"psst", kUser, "bob", {"me"}, 2}), false);
    // The new row took index 0, and a private message uses a tag of its own so that a tap on it
    // can be told from an open one.
    EXPECT_EQ(rowText(0).rfind("{privateusers bob}", 0), 0u) << rowText(0);
    auto row = std::dynamic_pointer_cast<GUIFrame>(list->getListItem(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getWidth(), list->getWidth());
    auto time = std::dynamic_pointer_cast<GUIChatTimeLabel>(row->getWidget(0));
    ASSERT_TRUE(time);
    auto view = std::dynamic_pointer_cast<GUICustomRichTextView>(row->getWidget(1));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->getDispatchSmileEvent());
    // The two rows above must go, or they would count toward the limit tested next.
    panel().clearMessagesText();

    // Through the tab, as the chat model files them: 100 give 99 rows,
    // the first message's row went, the newest stands first.
    for (int i = 0; i < 100; ++i)
        tab->addMessage(chattest::message({"m" + std::to_string(i), kArea, "bob", {}, double(i)}));
    // Row i holds message 99 - i, so row 98, the last, is m1 and m0 is the one that was dropped.
    ASSERT_EQ(list->getListSize(), 99);
    EXPECT_EQ(rowMessage(0), "m99");
    EXPECT_EQ(rowMessage(98), "m1") << "the oldest row went";
}

TEST_F(ChatMessagesTest, TypedAtAndHashNicksBecomeBoxesAndTheRestStays) {
    auto const& edit = panel().getChatEdit();
    // A nick becomes a box only at the start of the text and once it is complete. A plain nick
    // ends at a blank, which is used up, so "@Bob hi" leaves "hi"; a bracketed one ends at its
    // bracket, so "#(Ivan Petrov) hi" leaves " hi" with the blank. "@Bob" could still be growing,
    // so it stays, as do an empty nick, a stray or unclosed bracket and a nick after other text.
    struct Case {
        char const* typed;
        char const* left; // null: unchanged
        std::vector<std::pair<std::string, int>> boxes;
    } const cases[] = {
        {"#(Ivan Petrov) hi", " hi", {{"Ivan Petrov", 1}}},
        {"@Bob hi", "hi", {{"Bob", 0}}},
        {"@", nullptr, {}},
        {"@Bob", nullptr, {}},
        {"@ hi", nullptr, {}},
        {"@ab(c d", nullptr, {}},
        {"#((x) y", nullptr, {}},
        {"hi @Bob ", nullptr, {}},
        {"@(Ann Lee", nullptr, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.typed);
        // Boxes outlive a change of text, so those of the case before must be cleared first.
        edit->clearPrompt();
        edit->setString(c.typed);
        drain();
        EXPECT_EQ(edit->getString(), c.left ? c.left : c.typed);
        EXPECT_EQ(boxes(), c.boxes);
    }

    // "#" turns every box private, "@" every box open again.
    edit->clearPrompt();
    edit->setString("@ann x");
    drain();
    edit->setString("#bob y");
    drain();
    EXPECT_EQ(boxes(), (std::vector<std::pair<std::string, int>>{{"ann", 1}, {"bob", 1}}));
    // ann already has a box, so no second one appears, yet the "@" still turns both boxes open.
    edit->setString("@ann z");
    drain();
    EXPECT_EQ(boxes(), (std::vector<std::pair<std::string, int>>{{"ann", 0}, {"bob", 0}}));

    // A tapped nick joins in the last box's state; one already there and
    // an empty set change nothing.
    panel().addPrivateMessageNick("bob", 1);
    panel().addMessageToUser("cat");
    panel().addMessageToUser("ann");
    panel().addMessageNicks({}, false);
    EXPECT_EQ(boxes(),
              (std::vector<std::pair<std::string, int>>{{"ann", 1}, {"bob", 1}, {"cat", 1}}));
    // Unlike the single-nick calls, this replaces the whole list: ann, bob and cat go, the empty
    // nick is skipped, and the new boxes stand in alphabetical order, open because of the false.
    panel().addMessageNicks({"zed", "", "amy"}, false);
    EXPECT_EQ(boxes(), (std::vector<std::pair<std::string, int>>{{"amy", 0}, {"zed", 0}}));
    EXPECT_TRUE(checkExtLinks("https://elsewhere.example"));
}

TEST_F(ChatMessagesTest, AComplaintReceiptNeedsASendingChannelAndClearsTheWaitEitherWay) {
    goOnline();
    auto tab = currentTab();
    auto const bob = chattest::message({"bad", kArea, "b{o}b", {}, 3});
    // A fatal assertion leaves only the lambda, not the test around it. The yes handler is called
    // directly in place of a button press, and online this gives a number above 0 to wait for.
    auto complain = [&] {
        panel().sendReport(bob);
        ASSERT_FALSE(windows->messages.empty());
        windows->messages.back().onYes();
        ASSERT_GT(panel().getComplaintSeq(), 0);
    };
    struct Case {
        int channel;
        std::size_t lines;
    } const cases[] = {{0, 0}, {kArea, 1}};
    // Channel 0 means the tab has nowhere to send, so the receipt has no channel to be shown in;
    // the wait must end all the same, or the panel would go on expecting an answered number.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.channel);
        complain();
        tab->setSelectedChannel(c.channel);
        // Recording starts after the complaint, so only the receipt is counted.
        Recorder heard(*Model::sharedInstance(), {EvtChatMessage});
        // The reply is matched by its number, so it must carry the one the panel is waiting for at
        // this moment.
        Model::sharedInstance()->dispatchEvent(EvtServerReply,
                                               {{"seq", panel().getComplaintSeq()}});
        drain();
        EXPECT_EQ(panel().getComplaintSeq(), 0);
        auto const posted = lines(heard);
        ASSERT_EQ(posted.size(), c.lines);
        if (c.lines) {
            EXPECT_EQ(posted[0]->getMsg(),
                      "Жалоба на сообщение " + Utils::escapeMarkup("b{o}b") + " отправлена.");
        }
    }

    // A reset closes the tab settings popup.
    Recorder closes(*Model::sharedInstance(), {Evt(Gui::kEvtClosePopups)});
    Model::sharedInstance()->dispatchEvent(Evt(297), {});
    drain();
    ASSERT_EQ(closes.of(Evt(Gui::kEvtClosePopups)).size(), 1u);
    // The default of -1 makes an event without a type fail here rather than pass by chance.
    EXPECT_EQ(getEventData<int>(closes.of(Evt(Gui::kEvtClosePopups))[0], "type", -1), 10);
}

} // namespace
