// The notices of the player's first message handler, built by the factory
// from the server's objects and sent through the player's door: the two
// alerts, the dragon's lost buff, punishments, gags with their system chat
// line (on the least chat panel), chat messages and the ignore list,
// complaints, notifications, the calendar diff, timed actions and the
// command refusals they feed (on a live loopback session too), action
// dialogs, and the world events with their free-assault state. Mistyped
// fields read as defaults.
#include "chatpanel/LeastChatPanel.h"
#include "network/GameChannelFixture.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/TemplateValues.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Markup.h"
#include "app/text/Utils.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUIRichTextView.h"
#include "messages/EventFactory.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/QueueRecords.h"
#include "network/commands/GameCommands.h"
#include "network/game/CommandDenial.h"
#include "network/game/MorvikServer.h"
#include "templates/TemplateRecords.h"
#include "user/ActiveEvents.h"
#include "user/ChatVO.h"
#include "user/GroupCardsPort.h"
#include "user/NoticePorts.h"
#include "user/RecordedGroupCards.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

using Heard = testing_support::HeardEvents;

// The screen: what it was asked to open, in order.
class Screen : public ScreenPort {
public:
    // Title and number of buttons go into the common log, where their order against the other
    // calls shows. The text is kept apart, so the tests that do not care about it need not spell
    // it out.
    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool, bool,
                   std::function<void()> const&) override {
        log.push_back("alert " + title + " " + std::to_string(buttons.size()));
        texts.push_back(text);
    }
    void showLoader(std::string const& text) override { log.push_back("loader " + text); }
    void hideLoader() override { log.push_back("hide"); }
    // These requests are not recorded, so they cannot disturb the exact log comparisons below.
    void detachCurrentWithIME() override {}
    void resetForLogin() override {}
    void addMainGuiAction(int, Evt) override {}
    void showLoginAlertGuestRegistrationWindow() override { log.push_back("guest"); }
    void showPreloaderById(int id) override { log.push_back("preloader " + std::to_string(id)); }
    // The finish time is cut to a whole number to keep the log line readable: 1234.0 becomes
    // "1234". The last word appears only if the player may break the action off.
    void showActionLoader(std::string const& title, double finishTime,
                          bool userInterrupt) override {
        log.push_back("action " + title + " " + std::to_string(static_cast<int>(finishTime)) +
                      (userInterrupt ? " interruptible" : ""));
    }

    // One log for all calls, so a test can compare the order of different ones, such as a loader,
    // an alert and the hiding.
    std::vector<std::string> log;
    std::vector<std::string> texts;
};

// Records that the prison window was asked to redraw; no window is needed for it.
class Notices : public Morvik::User::NoticeScreens {
public:
    void refreshPrisonWindow() override { log.push_back("prison"); }
    std::vector<std::string> log;
};

// The chat channel template set up below has this number, and the gag and chat lines are sent to
// it.
constexpr int kChannel = 3;

class UserNoticesTest : public testing::Test {
protected:
    // The shared tables and the model are emptied first. Then the ports and the chat panel are put
    // in place, and the player is made last, so all he reports to is already there when the first
    // message comes.
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        World& world = World::sharedInstance();
        world.setChatChannels(AmfLongMap<ChatChannel>(object(
            {{"3", object({{"channel", kChannel}, {"bit", 1}, {"textColor", "#123456"}})}})));
        previousScreen = ScreenPort::current();
        ScreenPort::install(screen);
        Morvik::User::setNoticeScreens(notices);
        Morvik::User::setGroupCards(cards);
        panel = chat_test::LeastChatPanel::install();
        tab = panel->addTab(7, 1);
        user = std::make_unique<UserVO>();
        user->setNick("Me");
    }
    // The player is destroyed before the panel and the ports he reports to. The ports are shared
    // by the process, so they are set to null or to the earlier screen, and the next test starts
    // without this one's recorders.
    void TearDown() override {
        user.reset();
        panel.reset();
        Morvik::User::setNoticeScreens(nullptr);
        Morvik::User::setGroupCards(nullptr);
        ScreenPort::install(previousScreen);
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }

    // Sends the server's object through the door; the codes heard after.
    std::vector<int> send(Amf const& message) {
        std::shared_ptr<BaseEvent> event = EventFactory::construct(message);
        // A message the factory builds no event from fails the test by its name. The check on the
        // next line then keeps the null event away from the player, so the test goes on.
        EXPECT_TRUE(event) << static_cast<std::string>(message["evt"]);
        if (event) user->onMessage(event);
        // Draining hands over the codes and forgets them, so two sends in a row do not mix their
        // codes. Whatever was raised outside send() has to be drained by the test itself.
        return heard.drain();
    }
    // Looks up what came with a code. It still works after send() has drained the codes, and gives
    // null if the code was not heard, so the tests check the pointer before they read it.
    template <class T> T const* payload(int code, char const* key) const {
        EventData const* data = heard.payloadOf(code);
        return data ? findEventData<T>(*data, key) : nullptr;
    }
    Detail::UserVOImpl& state() { return user->getImpl(); }

    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::shared_ptr<Notices> notices = std::make_shared<Notices>();
    std::shared_ptr<user_test::RecordedGroupCards> cards =
        std::make_shared<user_test::RecordedGroupCards>();
    std::shared_ptr<ScreenPort> previousScreen;
    std::shared_ptr<chat_test::LeastChatPanel> panel;
    std::shared_ptr<chat_test::LeastChatTab> tab;
    std::unique_ptr<UserVO> user;
    // The codes listened to. The lists that send() gives back can be compared exactly, as long as
    // the expected ones are among these.
    Heard heard{{117, 126, 156, 167, 213, 218, 219, 220, 245}};
};

// The two messages take different ways to the screen: the reset uses the general alert, with one
// button and a text, and the guest limit has a call of its own. That is why there are two log
// lines but one text.
TEST_F(UserNoticesTest, ResetAndGuestLimitOpenTheirAlerts) {
    send(object({{"evt", "reset"}}));
    send(object({{"evt", "guestExceeded"}}));
    // The re-login alert of a reset has no cancel button.
    EXPECT_EQ(screen->log, (std::vector<std::string>{"alert Информация 1", "guest"}));
    EXPECT_EQ(screen->texts, (std::vector<std::string>{"Сервер требует заново войти в игру"}));
}

TEST_F(UserNoticesTest, TheDragonLosesItsBuff) {
    state().dragon.addBuff(BuffData(object({{"id", 4}})));
    // Drops whatever adding the buff has raised, so the list below holds the codes of the removal
    // alone.
    heard.drain();
    EXPECT_EQ(send(object({{"evt", "dropDragonBuff"}, {"id", 4}})), std::vector<int>{126});
    EXPECT_TRUE(state().dragon.getBuffs().empty());
}

// The list in the message replaces the stored one as a whole; it is not merged. So the second
// message, with an empty object, takes away punishment 7 and the player is no longer punished.
TEST_F(UserNoticesTest, PunishmentsAreReplacedThenThePrisonWindowRedrawn) {
    EXPECT_EQ(send(object({{"evt", "punishmentInfo"},
                           {"punishments", object({{"7", object({{"id", 7}, {"type", 1}})}})}})),
              std::vector<int>{245});
    EXPECT_TRUE(user->isPunished());
    EXPECT_EQ(user->getPunishments().size(), 1u);
    EXPECT_EQ(notices->log, std::vector<std::string>{"prison"});
    send(object({{"evt", "punishmentInfo"}, {"punishments", object({})}}));
    EXPECT_FALSE(user->isPunished());
}

// A gag message does two things that must not depend on each other: it changes the stored gag, and
// it writes a line into the selected chat channel. Without a channel, selected as 0 or -1, the gag
// is stored or lifted all the same and no line appears. The period of 3600 seconds is told as one
// hour.
TEST_F(UserNoticesTest, GagsAreStoredAndToldInTheSelectedChannel) {
    // An hour's duration ends with its blank: the reason follows after it.
    std::string const setText = "На Вас наложили Заклинание тишины на 1 ч. ";
    // No blank at the end here, unlike the text above, so the expected line with a reason adds one
    // itself.
    std::string const unsetText = "С Вас снято Заклинание тишины, Вы снова можете общаться в чате.";
    struct Case {
        char const* what;
        int selected;
        Amf message;
        int period;        // of the stored gag afterwards
        std::string shown; // the line's text; empty for none
    };
    Case const cases[] = {
        {"set, no channel selected", 0,
         object({{"evt", "gagSet"}, {"period", 3600}, {"reason", "spam"}}), 3600, ""},
        {"set", kChannel, object({{"evt", "gagSet"}, {"period", 3600}, {"reason", "spam"}}), 3600,
         setText + "Причина: spam"},
        {"set without reason", kChannel, object({{"evt", "gagSet"}, {"period", 3600}}), 3600,
         setText},
        {"unset, no channel", -1, object({{"evt", "gagUnset"}, {"reason", "ok"}}), 0, ""},
        {"unset", kChannel, object({{"evt", "gagUnset"}, {"reason", "ok"}}), 0,
         unsetText + " Причина: ok"},
        {"unset without reason", kChannel, object({{"evt", "gagUnset"}}), 0, unsetText},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // A period that no case sends. The 3600 or the 0 found afterwards must therefore come from
        // the message and not from the case before.
        state().gag = GagSet(object({{"period", 5}}));
        tab->messages.clear();
        panel->selectedChannel = c.selected;
        // Taken before the message goes out, as the lower limit for the line's time; the upper one
        // is read after it. The exact second cannot be known, because the clock may move on in
        // between.
        std::time_t const before = std::time(nullptr);
        send(c.message);
        EXPECT_EQ(user->getGagSet().get<"period">(), c.period);
        if (c.shown.empty()) {
            EXPECT_TRUE(tab->messages.empty());
            continue;
        }
        // Stops the test if there is no line, since the next one reads the first element.
        ASSERT_EQ(tab->messages.size(), 1u);
        ChatMessage const& line = *tab->messages[0];
        EXPECT_EQ(line.getMsg(), c.shown);
        EXPECT_EQ(line.getSystem(), "SYSTEM");
        EXPECT_EQ(line.getChannel(), kChannel);
        EXPECT_TRUE(line.getFrom().empty());
        // The device clock.
        EXPECT_GE(line.getMsgTime(), static_cast<double>(before));
        EXPECT_LE(line.getMsgTime(), static_cast<double>(std::time(nullptr)));
    }
    EXPECT_EQ(state().gag.get<"reason">(), "");
}

// The reason is free text and may contain the chat's own tag syntax and HTML. It must be kept
// unchanged in the stored gag and be turned into harmless characters only when the line is made
// into markup.
TEST_F(UserNoticesTest, AGagReasonShowsAsTextInTheLine) {
    panel->selectedChannel = kChannel;
    send(object({{"evt", "gagSet"}, {"period", 60}, {"reason", "{sys x,0xFF0000}<b>"}}));
    ASSERT_EQ(tab->messages.size(), 1u);
    // A copy, so that making the markup works on its own object and not on the one the tab holds.
    ChatMessage line = *tab->messages[0];
    EXPECT_EQ(user->getGagSet().get<"reason">(), "{sys x,0xFF0000}<b>") << "stored as sent";
    std::set<std::string> nicks;
    bool isPrivate = false;
    std::string const markup = ChatVO::getMsgTextString(line, nicks, isPrivate);
    // Only the system sender's own tags: the reason opens none.
    auto const tags = RichText::chatTags(markup);
    // The sender's name and the system text give one tag each. A third tag would mean that the
    // "{sys" in the reason had been read as markup.
    ASSERT_EQ(tags.size(), 2u) << markup;
    EXPECT_EQ(tags[0].name, "user");
    EXPECT_EQ(tags[1].name, "sys");
    EXPECT_EQ(tags[1].args.front(), "Глас Небесный");
    std::string const plain = RichText::plainText(markup);
    // Once the markup is taken away, the reader sees the reason exactly as it was typed, braces
    // and angle brackets included.
    EXPECT_NE(plain.find("Причина: {sys x,0xFF0000}<b>"), std::string::npos) << plain;
    // The reason ends the coloured text, so an unescaped one would put its "<b>" right in front of
    // the closing font tag.
    EXPECT_EQ(markup.find("<b></font>"), std::string::npos) << markup;
}

// The ignore list is asked before the message is announced, so for an ignored sender not even code
// 117 is raised. Names are compared with their case: "Troll" is ignored, "troll" is not.
TEST_F(UserNoticesTest, ChatMessagesReachTheChatUnlessTheSenderIsIgnored) {
    user->addIgnore("Troll");
    struct Case {
        char const* from;
        bool routed;
    };
    for (Case const& c : {Case{"Troll", false}, Case{"Ann", true}, Case{"troll", true}}) {
        SCOPED_TRACE(c.from);
        tab->messages.clear();
        std::vector<int> const codes = send(object(
            {{"evt", "chatMessage"}, {"from", c.from}, {"msg", "hi"}, {"channel", kChannel}}));
        EXPECT_EQ(codes, c.routed ? std::vector<int>{117} : std::vector<int>{});
        if (!c.routed) continue;
        auto const* message = payload<std::shared_ptr<ChatMessage>>(117, "chatMessage");
        // The payload is itself a shared pointer, so both have to be checked: that it was found,
        // and that it holds a message.
        ASSERT_TRUE(message && *message);
        EXPECT_EQ((*message)->getFrom(), c.from);
        // The chat model heard 117 and routed it to the tab (a chat model
        // another player left alive routes it too).
        ASSERT_FALSE(tab->messages.empty());
        // Compares pointers, not texts: the tab must hold the very message that was announced.
        for (auto const& routed : tab->messages) EXPECT_EQ(routed, *message);
    }
}

// The key decides: the first complaint with it is stored and announced, and a later one with the
// same key changes nothing and raises no code. The time is not part of the message; it is read
// from the server clock when the complaint is stored.
TEST_F(UserNoticesTest, AComplaintIsStoredOncePerKeyWithTheServerTime) {
    MorvikServer::shared()->update(5000.0f);
    double const first = Morvik::Network::Default::getTime();
    EXPECT_EQ(send(object({{"evt", "complaint"}, {"key", "k1"}, {"msg", "first"}})),
              std::vector<int>{213});
    ASSERT_TRUE(user->getComplaints().contains("k1"));
    EXPECT_DOUBLE_EQ(user->getComplaints().at("k1").get<"complaintTime">(), first);

    // The clock has to move on before the repeat. With an unchanged time, a complaint stored anew
    // could not be told from the first by its time.
    MorvikServer::shared()->update(10.0f);
    ASSERT_GT(Morvik::Network::Default::getTime(), first);
    EXPECT_EQ(send(object({{"evt", "complaint"}, {"key", "k1"}, {"msg", "second"}})),
              std::vector<int>{});
    ComplaintData const& kept = user->getComplaints().at("k1");
    EXPECT_EQ(kept.get<"msg">(), "first");
    EXPECT_DOUBLE_EQ(kept.get<"complaintTime">(), first);

    // A complaint without a message is stored too; a new key is enough.
    EXPECT_EQ(send(object({{"evt", "complaint"}, {"key", "k2"}})), std::vector<int>{213});
    EXPECT_EQ(user->getComplaints().size(), 2u);
}

// The template picks the way: one with a preloaderId opens that preloader, the others go to the
// group cards with their title and the description from the message. The setting holds back quest
// templates alone, with or without a preloader, while the info one comes through. A setting that
// is missing works like false.
TEST_F(UserNoticesTest, NotificationsAreHandedOverUnlessAQuestNoteIsHidden) {
    World::sharedInstance().setNotifications(
        AmfLongMap<Notification>(object(
            {{"1", object({{"type", "quest"}, {"clientTitle", "Q"}})},
             {"2", object({{"type", "info"}, {"clientTitle", "I"}})},
             {"3", object({{"type", "quest"}, {"preloaderId", 9}})}})));
    struct Case {
        int id;
        Amf hide; // "hideQuestNote"; undefined for none
        std::vector<std::string> shown;
    };
    Case const cases[] = {
        {1, Amf(), {"quest Q d"}}, {1, Amf(false), {"quest Q d"}},
        {1, Amf(true), {}},        {2, Amf(true), {"quest I d"}},
        {2, Amf(), {"quest I d"}}, {3, Amf(false), {"preloader 9"}},
        {3, Amf(true), {}},           {4, Amf(), {}}, // no template: dropped
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.hide.dump());
        cards->log.clear();
        screen->log.clear();
        // The settings are replaced for each case, so a hideQuestNote from the row before cannot
        // linger. One unrelated setting is there to show that its presence hides nothing.
        state().globalSettings = object({{"soundEnabled", true}});
        if (!c.hide.isUndef()) state().globalSettings["hideQuestNote"] = c.hide;
        send(object({{"evt", "notification"}, {"notificationId", c.id}, {"description", "d"}}));
        // Both recorders are joined into one list. A case thus also proves that the other way was
        // not taken, and an empty list that neither was.
        std::vector<std::string> shown = cards->log;
        shown.insert(shown.end(), screen->log.begin(), screen->log.end());
        EXPECT_EQ(shown, c.shown);
    }
}

// A diff works on the entries already stored. Entry 1 gets its new time, 10 becoming 11, entry 2
// is removed, and 5 is skipped because there was no such entry. That leaves a calendar of one.
TEST_F(UserNoticesTest, ACalendarDiffRefreshesAndRemovesButAddsNoId) {
    send(object({{"evt", "userInfo"},
                 {"calendar", object({{"1", object({{"id", 1}, {"next", 10}})},
                                      {"2", object({{"id", 2}, {"next", 20}})}})}}));
    ASSERT_EQ(user->getCalendar().size(), 2u);
    EXPECT_EQ(send(object({{"evt", "calendarDiff"},
                           {"calendarIn", object({{"1", object({{"id", 1}, {"next", 11}})},
                                                  {"5", object({{"id", 5}, {"next", 50}})}})},
                           {"calendarOut", object({{"2", 2}})}})),
              std::vector<int>{167});
    ASSERT_EQ(user->getCalendar().size(), 1u);
    EXPECT_EQ(user->getCalendar().at(1).get<"next">(), 11);
    EXPECT_FALSE(user->getCalendar().contains(5));

    // Only a new id, nothing out: nothing changes, 167 all the same.
    EXPECT_EQ(send(object(
                  {{"evt", "calendarDiff"}, {"calendarIn", object({{"6", object({{"id", 6}})}})}})),
              std::vector<int>{167});
    EXPECT_EQ(user->getCalendar().size(), 1u);
}

// The title makes the action: a message with one shows the loader and sets the flag, and one
// without it hides the loader and clears the flag. While the flag is set, commands on the
// in-action list are refused.
TEST_F(UserNoticesTest, ATimedActionShowsTheLoaderAndRefusesTheInActionCommands) {
    namespace Denial = Morvik::Network::Detail;
    EXPECT_FALSE(user->isInAction());
    EXPECT_FALSE(Denial::inActionCheck("itemToBag"));

    send(object(
        {{"evt", "userAction"},
         {"action",
          object({{"title", "Рыбалка"}, {"finishTime", 1234.0}, {"userInterrupt", true}})}}));
    EXPECT_TRUE(user->isInAction());
    EXPECT_TRUE(Denial::inActionCheck("itemToBag"));
    EXPECT_FALSE(Denial::inActionCheck("setGag")) << "not an in-action command";
    // inActionCheck merely answers, while this call also shows the alert. The full log at the end
    // has a single alert, although both were asked during the action.
    EXPECT_TRUE(Denial::refuseDeniedCommand("itemToBag"));
    EXPECT_EQ(screen->log.back(), "alert Внимание 0");
    // A reset keeps the flag.
    user->reset("init");
    EXPECT_TRUE(user->isInAction());

    // An action without a title is no action.
    send(object({{"evt", "userAction"}, {"action", object({{"userInterrupt", true}})}}));
    EXPECT_FALSE(user->isInAction());
    EXPECT_FALSE(Denial::refuseDeniedCommand("itemToBag"));
    // The whole log in order. The second refusal check, made after the action ended, has added no
    // alert.
    EXPECT_EQ(screen->log, (std::vector<std::string>{"action Рыбалка 1234 interruptible",
                                                     "alert Внимание 0", "hide"}));
}

// The event built inside send() is out of scope when the payload is read. The dialog's data is
// found as a value of its own type, not as a pointer to the event.
TEST_F(UserNoticesTest, AnActionDialogIsPassedOnAsACopy) {
    EXPECT_EQ(send(object({{"evt", "actionDialog"},
                           {"title", "Войти?"},
                           {"token", "t1"},
                           {"confirmationId", 4}})),
              std::vector<int>{156});
    auto const* data = payload<ActionDialogData>(156, "data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->get<"title">(), "Войти?");
    EXPECT_EQ(data->get<"token">(), "t1");
    EXPECT_EQ(data->get<"confirmationId">(), 4);
}

// A field of the wrong AMF type must neither throw nor stop the factory from building the event;
// send() checks the latter. A list given as text counts as empty and an action given as text has
// no title, so the player ends up neither punished nor in an action.
TEST_F(UserNoticesTest, MistypedFieldsReadAsDefaults) {
    // With a channel selected, the two gag messages also go through the making of the chat line,
    // where the mistyped reasons are read.
    panel->selectedChannel = kChannel;
    Amf const messages[] = {
        object({{"evt", "punishmentInfo"}, {"punishments", "x"}}),
        object({{"evt", "gagSet"}, {"period", "long"}, {"reason", 5}}),
        object({{"evt", "gagUnset"}, {"reason", dense({1, 2})}}),
        object({{"evt", "chatMessage"}, {"from", 3}, {"to", "all"}}),
        object({{"evt", "complaint"}, {"key", object({})}}),
        object({{"evt", "notification"}, {"notificationId", "1"}}),
        object({{"evt", "calendarDiff"}, {"calendarIn", 1}, {"calendarOut", "2"}}),
        object({{"evt", "userAction"}, {"action", "run"}}),
        object({{"evt", "actionDialog"}, {"params", 7}}),
        object({{"evt", "dropDragonBuff"}, {"id", "x"}}),
        object({{"evt", "eventsInfo"}, {"events", "x"}}),
        object({{"evt", "eventUpdated"}, {"id", "x"}, {"attrs", 3}}),
    };
    for (Amf const& message : messages) EXPECT_NO_THROW(send(message)) << message.dump();
    EXPECT_FALSE(user->isPunished());
    EXPECT_FALSE(user->isInAction());
}

// A timed action on a live session: its commands are refused with the
// alert and spend no sequence number; once it is over they are sent.
class ActionRefusalTest : public network_test::GameChannelFixture {
protected:
    // The game is entered before the player exists, so the commands of the test meet a live
    // session and could really be sent.
    void SetUp() override {
        GameChannelFixture::SetUp();
        enterGame();
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        user.reset();
        GameChannelFixture::TearDown();
    }
    // Starts an action if the record has a title, and ends the running one if it is empty.
    void action(Amf record) {
        user->onMessage(
            EventFactory::construct(object({{"evt", "userAction"}, {"action", record}})));
    }
    std::unique_ptr<UserVO> user;
};

TEST_F(ActionRefusalTest, RefusesTheInActionCommandsUntilTheActionEnds) {
    namespace Request = Morvik::Network::Default::Request;
    // A reference to the list, so its size follows the alerts shown later. The starting size is
    // noted because the list belongs to the shared world and may not be empty.
    auto const& alerts = World::sharedInstance().gui()->getShownAlerts();
    std::size_t const before = alerts.size();
    action(object({{"title", "Рыбалка"}, {"finishTime", 10.0}}));
    // The number the next command will get. A refused command returns -1 and leaves it alone, so
    // the first command allowed afterwards gets exactly this one. A number used up by the refusal
    // would leave a gap in the sequence.
    int const seq = Morvik::Network::Default::getSeq();
    EXPECT_EQ(Request::itemToBag("i1", "", 1, 0, false), -1);
    EXPECT_EQ(Morvik::Network::Default::getSeq(), seq);
    ASSERT_EQ(alerts.size(), before + 1);
    EXPECT_EQ(alerts.back().title, "Внимание");
    EXPECT_EQ(alerts.back().text, "Невозможно выполнить данное действие");

    action(object({}));
    EXPECT_EQ(Request::itemToBag("i1", "", 1, 0, false), seq);
    // Two commands in all: the one from entering the game at index 0, and the allowed one at index
    // 1.
    ASSERT_TRUE(network_test::runUntil([&] { return peer.commands().size() == 2; }));
    EXPECT_EQ(static_cast<std::string>(commandsSent()[1]["cmd"]), "itemToBag");
}

// ---- world events ----

class ActiveEventsTest : public UserNoticesTest {
protected:
    // Events and counters are tied by eventId. Whether an event has a counter decides into which
    // of the two maps it goes when the server lists it, so the table covers both kinds.
    void SetUp() override {
        UserNoticesTest::SetUp();
        World& world = World::sharedInstance();
        // 1 and 2 have counters, 3 has none; 2 admits free assaults for 10 to 20.
        world.setEvents(AmfLongMap<Event>(object(
            {{"1", object({{"id", 1}})},
             {"2", object({{"id", 2}, {"freeAssaults", true}, {"minLevel", 10}, {"maxLevel", 20}})},
             {"3", object({{"id", 3}, {"freeAssaults", true}})}})));
        world.setEventCounters(
            AmfLongMap<EventCounter>(object({{"11", object({{"id", 11}, {"eventId", 1}})},
                                             {"12", object({{"id", 12}, {"eventId", 2}})}})));
    }
    ActiveEvents const& events() const { return user->getEvents(); }
    // The least a listed event needs. Finish time and attributes are left out and read as their
    // defaults.
    Amf info(int id, bool active) const { return object({{"id", id}, {"active", active}}); }
};

// The list from the server is sorted into two maps: events with counters, and the "empty" ones
// without. The payload still carries all four as they were sent. Both codes must come in this
// order, 220 before 218.
TEST_F(ActiveEventsTest, EventsInfoFillsBothMapsAndRaises220Then218) {
    // The level has to be set before the list arrives, because the free-assault flag is worked out
    // from it at that moment. What setLevel raises is drained, so it does not show up in the
    // comparison.
    user->setLevel(15);
    heard.drain();
    EXPECT_EQ(send(object({{"evt", "eventsInfo"},
                           {"events", object({{"1", object({{"id", 1},
                                                            {"active", false},
                                                            {"finishTime", 99.0},
                                                            {"attrs", object({{"a", 4}})}})},
                                              {"2", info(2, true)},
                                              {"3", info(3, true)},
                                              {"8", info(8, true)}})}})),
              (std::vector<int>{220, 218}));
    auto const* payload = this->payload<AmfLongMap<EventInfo>>(218, "eventsInfo");
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->size(), 4u);
    // An inactive listed event is stored all the same.
    ASSERT_NE(events().getEventById(1), nullptr);
    EXPECT_DOUBLE_EQ(events().getEventById(1)->getFinishTime(), 99.0);
    EXPECT_EQ(events().getEventById(1)->getAttrByName("a"), 4);
    // An attribute that is not there reads as 0, so a caller cannot tell it from one stored as 0.
    EXPECT_EQ(events().getEventById(1)->getAttrByName("b"), 0);
    // Without counters (3, and 8 without a template): the empty events.
    EXPECT_EQ(events().getEventById(3), nullptr);
    EXPECT_NE(events().getEmptyEventById(3), nullptr);
    EXPECT_NE(events().getEmptyEventById(8), nullptr);
    // 2 covers level 15; 3 has no counters and never touches the flag.
    EXPECT_TRUE(events().getIsAssaultEventActive());
    // The level asked about is the argument, not the player's own 15: 12 lies within 10 to 20 and
    // 21 does not.
    EXPECT_TRUE(events().checkAssaultByUserLevel(12));
    EXPECT_FALSE(events().checkAssaultByUserLevel(21));
    EXPECT_TRUE(user->isEventActive(1));
    // The message called event 3 active, but it has no counters, and the question looks at the
    // events that have them.
    EXPECT_FALSE(user->isEventActive(3));

    // An empty list empties both maps and the flag, and still raises 220.
    EXPECT_EQ(send(object({{"evt", "eventsInfo"}, {"events", object({})}})),
              (std::vector<int>{220, 218}));
    EXPECT_TRUE(events().getEvents().empty());
    EXPECT_TRUE(events().getEmptyEvents().empty());
    EXPECT_FALSE(events().getIsAssaultEventActive());
    EXPECT_FALSE(events().checkAssaultByUserLevel(12)) << "2 is no longer listed";
}

// An update is laid over the stored event: the finish time goes from 50 to 70, while the active
// flag and the attribute keep their values. An update with active set to false removes an event
// that is already stored.
TEST_F(ActiveEventsTest, EventUpdatesChangeFieldByFieldAndDropOnlyWhenInactive) {
    send(object({{"evt", "eventsInfo"},
                 {"events", object({{"1", object({{"id", 1},
                                                  {"active", true},
                                                  {"finishTime", 50.0},
                                                  {"attrs", object({{"a", 1}})}})}})}}));
    // Without "active": only what it carries changes.
    EXPECT_EQ(send(object({{"evt", "eventUpdated"}, {"id", 1}, {"finishTime", 70.0}})),
              (std::vector<int>{220, 219}));
    auto const* payload = this->payload<EventInfo>(219, "eventInfo");
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->get<"id">(), 1);
    ActiveEventVO const* one = events().getEventById(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->getActive());
    EXPECT_DOUBLE_EQ(one->getFinishTime(), 70.0);
    EXPECT_EQ(one->getAttrByName("a"), 1);
    // Here "active" is present and false, and event 1 is stored, so it is dropped rather than kept
    // as inactive.
    send(object({{"evt", "eventUpdated"}, {"id", 1}, {"active", false}}));
    EXPECT_EQ(events().getEventById(1), nullptr);

    // An unknown id is stored whatever its flag; the next inactive update drops it.
    send(object({{"evt", "eventUpdated"}, {"id", 3}, {"active", false}}));
    EXPECT_NE(events().getEmptyEventById(3), nullptr);
    send(object({{"evt", "eventUpdated"}, {"id", 3}, {"active", false}}));
    EXPECT_EQ(events().getEmptyEventById(3), nullptr);
}

// Two things are kept: an entry with the event's level range, and the flag. Both are made only if
// the player's own level fits when the event arrives. checkAssaultByUserLevel needs the entry as
// well as the event still being listed.
TEST_F(ActiveEventsTest, TheFreeAssaultStateFollowsThePlayersLevel) {
    user->setLevel(25);
    send(object({{"evt", "eventsInfo"}, {"events", object({{"2", info(2, true)}})}}));
    EXPECT_FALSE(events().getIsAssaultEventActive()) << "level 25 is out of 10 to 20";
    // Level 15 is within the range, but event 2 left no entry when it came at level 25, so the
    // answer is still no.
    EXPECT_FALSE(events().checkAssaultByUserLevel(15)) << "no entry was added";

    // Changing the level alone is not relied on; the list is sent again, and this time the event
    // is taken in at a fitting level.
    user->setLevel(15);
    send(object({{"evt", "eventsInfo"}, {"events", object({{"2", info(2, true)}})}}));
    EXPECT_TRUE(events().getIsAssaultEventActive());
    // The event ends while the player is out of range: the entry stays.
    user->setLevel(30);
    // The event leaves the map, but at level 30 the flag is not touched. The two lines below
    // therefore disagree on purpose: the flag still holds, while the check by level fails.
    send(object({{"evt", "eventUpdated"}, {"id", 2}, {"active", false}}));
    EXPECT_EQ(events().getEventById(2), nullptr);
    EXPECT_TRUE(events().getIsAssaultEventActive());
    EXPECT_FALSE(events().checkAssaultByUserLevel(15)) << "the event is no longer listed";
    // A clan attack is refused while the flag holds; a reset clears it.
    user->reset("init");
    EXPECT_FALSE(events().getIsAssaultEventActive());
    EXPECT_TRUE(events().getEvents().empty());
}

// A fresh event reads as id 0, inactive and without attributes. A later record overwrites the
// fields it has and leaves the others.
TEST(ActiveEventVOTest, APartialInfoUpdatesOnlyWhatItCarries) {
    ActiveEventVO none;
    EXPECT_EQ(none.getId(), 0);
    EXPECT_FALSE(none.getActive());
    EXPECT_EQ(none.getFinishTime(), 0.0);
    EXPECT_TRUE(none.getAttrs().empty());

    ActiveEventVO event(EventInfo(
        object({{"id", 4}, {"active", true}, {"finishTime", 8.0}, {"attrs", object({{"x", 2}})}})));
    // The second record has neither a finish time nor attributes. The flag changes to false, while
    // 8.0 and the attribute x stay; they are not reset to 0 or emptied.
    event.deserialize(EventInfo(object({{"id", 4}, {"active", false}})));
    EXPECT_FALSE(event.getActive());
    EXPECT_DOUBLE_EQ(event.getFinishTime(), 8.0);
    EXPECT_EQ(event.getAttrByName("x"), 2);
    EXPECT_EQ(ActiveEvents().getIsAssaultEventActive(), false);
    EXPECT_TRUE(ActiveEvents().getEvents().empty());
}

} // namespace
