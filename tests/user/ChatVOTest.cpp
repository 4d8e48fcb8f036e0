// The chat model on the least chat panel: which tabs a message reaches (the
// "user" channel, channel bits against tab masks, hidden system names, the
// log tab, the unrouted tab), the hint for messages to the player, the
// coloured text with its star prefixes, recipient and head tags, the
// clipboard line, players' text and nicks kept out of the mark-up's tags,
// and the chat users with the player model's two chat-list messages.
#include "chatpanel/LeastChatPanel.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/TemplateValues.h"

#include "app/bus/Model.h"
#include "app/digest/Algorithm.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUIRichTextView.h"
#include "messages/records/ChatRecords.h"
#include "templates/TemplateRecords.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

// The number has no record in the channel table set up below. Its messages are accepted because
// the enum calls it "user", not because of any channel settings.
constexpr int kUser = 5; // the "user" channel's number
// All bits but the sign, so a tab with this mask lacks no channel bit.
constexpr int kAll = 0x7FFFFFFF;

// The defaults describe an ordinary message from another player, so a case names only what
// differs. Designated initializers have to follow the order of the fields here.
struct Msg {
    std::string text;
    int channel = kUser;
    std::string from = "bob";
    std::vector<std::string> to = {};
    std::string system = "";
    int kind = 2;
    double time = 0;
};

// The recipients are sent as a list keyed "0", "1" and so on, each in the form "nick:kind".
std::shared_ptr<ChatMessage> message(Msg const& m) {
    Amf to(Amf::TypeArray);
    for (std::size_t i = 0; i < m.to.size(); ++i) to[std::to_string(i)] = m.to[i];
    return std::make_shared<ChatMessage>(object({{"msg", m.text},
                                                 {"channel", m.channel},
                                                 {"from", m.from},
                                                 {"to", to},
                                                 {"system", m.system},
                                                 {"kind", m.kind},
                                                 {"msgTime", m.time}}));
}

class ChatVOTest : public testing::Test {
protected:
    // The world tables and the bus are shared by all tests, so they are emptied before anything is
    // built on them. The player is created with the nick "ann", which the checks for the player's
    // own messages rely on, and then the panel is installed.
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"chatChannel", object({{"user", kUser}, {"private", 1}})}})));
        // Channel number = table id; "bit" is the channel's bits in a mask.
        auto channel = [](int number, int bit, char const* color) {
            return object({{"channel", number}, {"bit", bit}, {"textColor", color}});
        };
        // Channel 9 is left out on purpose: the tests use it as the unknown channel. Channel 7 has
        // the bits 4 and 1, and channels 1 and 3 have none. The colours all differ, so the mark-up
        // shows which channel was looked up.
        world.setChatChannels(AmfLongMap<ChatChannel>(object({{"1", channel(1, 0, "#111111")},
                                                              {"2", channel(2, 2, "#222222")},
                                                              {"3", channel(3, 0, "#123456")},
                                                              {"7", channel(7, 5, "#777777")}})));
        // The chat turns colour names into values through this hook, so it must be set before
        // coloured text is made. TearDown takes it away again.
        ChatPanelPort::setNamedColor(
            [](std::string const& name) { return Gui::Default::Color(name); });
        user = std::make_unique<UserVO>();
        user->setNick("ann");
        panel = chat_test::LeastChatPanel::install();
    }
    // The panel goes before the player, the reverse of SetUp. The translations are emptied by hand
    // because one test sets them.
    void TearDown() override {
        panel.reset();
        user.reset();
        ChatPanelPort::setNamedColor(nullptr);
        World::sharedInstance().setTranslations(AmfMap<std::string>());
        Model::sharedInstance()->clear();
        templates_test::resetWorldTables();
    }

    ChatVO& chat() { return user->getChatVO(); }

    std::unique_ptr<UserVO> user;
    std::shared_ptr<chat_test::LeastChatPanel> panel;
};

TEST_F(ChatVOTest, EachMessageReachesTheTabsThatTakeIt) {
    // The second argument is the tab's mask of channel bits and the third its hidden system names.
    // Tab -1 takes none of the messages below even with a full mask, and tab -100 is the log tab.
    panel->addTab(1, 0);
    panel->addTab(2, 2);
    panel->addTab(3, 7);
    panel->addTab(-1, kAll);
    panel->addTab(-100, 0);
    panel->addTab(4, kAll, {"trade"});

    struct Case {
        char const* what;
        int channel;
        std::string system;
        bool log;
        std::set<int> tabs;
    };
    // A channel's bits are tested against the tab's mask: bits 5 against mask 7 leave 5, so tab 3
    // takes the message, while 5 against mask 2 leaves 0. A channel with bits 0 asks for nothing
    // and so passes every mask. The log flag adds only tab -100 when the channel is unknown.
    Case const cases[] = {
        {"the user channel, whatever the mask", kUser, "", false, {1, 2, 3, -100, 4}},
        {"a hidden system name", kUser, "trade", false, {1, 2, 3, -100}},
        {"a channel of bit 0", 1, "", false, {1, 2, 3, -100, 4}},
        {"bit 2", 2, "", false, {2, 3, 4}},
        {"bits 4 and 1 both needed", 7, "", false, {3, 4}},
        {"an unknown channel", 9, "", false, {}},
        {"a log message on an unknown channel", 9, "", true, {-100}},
        {"a log message on the user channel", kUser, "", true, {1, 2, 3, -100, 4}},
    };
    for (Case const& c : cases) {
        // The same tabs serve every case, so they are emptied first; otherwise an earlier message
        // would count as reached.
        for (auto const& tab : panel->tabs) tab->messages.clear();
        auto m = message({.text = "x", .channel = c.channel, .system = c.system});
        m->setLog(c.log);
        chat().addMessage(m);
        std::set<int> reached;
        for (auto const& tab : panel->tabs)
            if (!tab->messages.empty()) {
                reached.insert(tab->getTabId());
                // One message per tab, even when a log message on the user channel has two reasons
                // to reach tab -100.
                EXPECT_EQ(tab->messages.size(), 1u) << c.what;
                EXPECT_EQ(tab->messages.front(), m) << c.what;
            }
        EXPECT_EQ(reached, c.tabs) << c.what;
    }

    EXPECT_FALSE(chat().canAddMessageToChat(std::make_shared<chat_test::LeastChatTab>(5, nullptr),
                                            message({.text = "x"})))
        << "a tab without settings takes nothing";
    // A null message is refused rather than read.
    EXPECT_FALSE(chat().canAddMessageToChat(panel->tabs.front(), nullptr));
}

// scheduleEvent only queues; the messages are delivered by update(0). The second event carries a
// string under the right key and the third no key at all. Both must be passed over without an
// exception or an empty entry in the tab.
TEST_F(ChatVOTest, AMessageArrivesAsEvent117) {
    auto tab = panel->addTab(1, 0);
    auto m = message({.text = "x"});
    Model::sharedInstance()->scheduleEvent(EvtChatMessage, {{"chatMessage", m}});
    Model::sharedInstance()->scheduleEvent(EvtChatMessage, {{"chatMessage", std::string("no")}});
    Model::sharedInstance()->scheduleEvent(EvtChatMessage, {});
    Model::sharedInstance()->update(0);
    ASSERT_EQ(tab->messages.size(), 1u);
    EXPECT_EQ(tab->messages.front(), m);
}

TEST_F(ChatVOTest, AMessageToThePlayerLeavesTheHintOnceWhileThePanelIsClosed) {
    // A translation is looked up by the MD5 of the source text, so the key is computed here from
    // the same sentence the chat uses. A changed sentence would miss the entry.
    World::sharedInstance().setTranslations(AmfMap<std::string>(object(
        {{Morvik::Algorithm::getMd5("Есть сообщения адресованные вам!"), "Messages for you!"}})));
    panel->addTab(1, 0);

    // The recipient is "bob", so neither the edit nor the exclamation mark is touched.
    chat().addMessage(message({.text = "x", .to = {"bob:1"}}));
    EXPECT_EQ(panel->edit, "") << "not to the player";
    EXPECT_EQ(panel->exclamationSets, 0);

    // "anna:1" holds "ann": a substring counts as the player.
    chat().addMessage(message({.text = "x", .to = {"anna:1"}}));
    EXPECT_EQ(panel->edit, "Messages for you!");
    EXPECT_EQ(panel->hint, "Messages for you!");
    EXPECT_EQ(panel->exclamation, 1);
    chat().addMessage(message({.text = "y", .to = {"ann:1"}}));
    // The number of sets is checked, not just the state: a second set would leave the mark at 1
    // and go unnoticed.
    EXPECT_EQ(panel->exclamationSets, 1) << "the edit holds the hint: nothing changes";

    // Both texts are emptied first. Otherwise the hint left from before would stop a new one, and
    // the test would not show that the open panel does.
    panel->edit.clear();
    panel->hint.clear();
    panel->open = true;
    chat().addMessage(message({.text = "z", .to = {"ann:1"}}));
    EXPECT_EQ(panel->edit, "");
    EXPECT_EQ(panel->hint, "");
    EXPECT_EQ(panel->exclamationSets, 1) << "an open panel shows the message itself";

    // Without a panel the chat must still take messages. TearDown resets the pointer again, which
    // does nothing to an empty one.
    panel.reset();
    chat().addMessage(message({.text = "z", .to = {"ann:1"}})); // no panel: nothing
}

TEST_F(ChatVOTest, WhoTheMessageIsFor) {
    EXPECT_TRUE(ChatVO::isMsgToMe(AmfLongMap<std::string>{{0, "bob:1"}, {1, "ann:2"}}));
    EXPECT_FALSE(ChatVO::isMsgToMe(AmfLongMap<std::string>{{0, "bob:1"}}));
    EXPECT_FALSE(ChatVO::isMsgToMe({}));
    // isMsgToMe is static and gets no player, yet this call changes its answer: the nick comes
    // from state shared with the player model, so the result depends on when it is asked.
    user->setNick("");
    EXPECT_TRUE(ChatVO::isMsgToMe(AmfLongMap<std::string>{{0, "bob:1"}})) << "no nick yet";
    EXPECT_TRUE(ChatVO::isSystemMsg(*message({.text = "x", .system = "SYSTEM"})));
    EXPECT_TRUE(ChatVO::isPrivateMsg(*message({.text = "x", .channel = 1})));
    // A system name outweighs the channel: the same channel 1 that made the message private no
    // longer does.
    EXPECT_FALSE(ChatVO::isPrivateMsg(*message({.text = "x", .channel = 1, .system = "S"})));
}

// coloredText does more than return mark-up: it takes the star prefix off the stored message and
// sets its red flag. Each case therefore checks the message afterwards as well as the result.
TEST_F(ChatVOTest, TheColouredTextAndItsStarPrefixes) {
    struct Case {
        Msg msg;
        bool morokBan;
        char const* markup;
        char const* textAfter;
        bool red;
    };
    // A colour prefix is a star, "#" and six digits, eight characters in all: "*#00FF00 hi" gives
    // colour #00FF00 and the text "hi". A star alone gives #EE0000 and is the only form that sets
    // red. Starred text is trimmed, plain text keeps its spaces. An unknown channel and an
    // unreadable colour both give black.
    Case const cases[] = {
        {{.text = "*#00FF00 hi", .channel = 3},
         false,
         "<font color=#00FF00><b>hi</b></font>",
         "hi",
         false},
        {{.text = "*hi", .channel = 3}, false, "<font color=#EE0000><b>hi</b></font>", "hi", true},
        {{.text = " plain ", .channel = 3},
         false,
         "<font color=#123456> plain </font>",
         " plain ",
         false},
        {{.text = "x", .channel = 9}, false, "<font color=#000000>x</font>", "x", false},
        {{.text = "ban", .channel = 3},
         true,
         "<font color=#B10000><b>ban</b></font>",
         "ban",
         false},
        // Under eight characters "*#" holds no colour and no text; a starred
        // text left empty is still an empty bold body.
        {{.text = "*#12", .channel = 3}, false, "<font color=#123456><b></b></font>", "", false},
        {{.text = "*#", .channel = 3}, false, "<font color=#123456><b></b></font>", "", false},
        {{.text = "*#00FF00   ", .channel = 3},
         false,
         "<font color=#00FF00><b></b></font>",
         "",
         false},
        {{.text = "* ", .channel = 3}, false, "<font color=#EE0000><b></b></font>", "", true},
        {{.text = "*#zzzzzz x", .channel = 3},
         false,
         "<font color=#000000><b>x</b></font>",
         "x",
         false},
        // A player's words never become mark-up; the server's own keep it.
        {{.text = "<b>{sys x,0xFF0000}</b>", .channel = 3},
         false,
         "<font color=#123456>&lt;b&gt;&#123;sys x&#44;0xFF0000&#125;&lt;/b&gt;</font>",
         "<b>{sys x,0xFF0000}</b>",
         false},
        {{.text = "<b>news</b>", .channel = 3, .from = "", .system = "SYSTEM"},
         false,
         "<font color=#123456><b>news</b></font>",
         "<b>news</b>",
         false},
    };
    for (Case const& c : cases) {
        auto m = message(c.msg);
        // The ban flag is set on the message after it is built. It alone makes the text bold and
        // #B10000, without a star and in place of the channel's colour.
        m->setMorokBan(c.morokBan);
        EXPECT_EQ(ChatVO::coloredText(*m), c.markup) << c.msg.text;
        // Escaping affects only the returned mark-up. The stored text keeps the player's
        // characters as typed.
        EXPECT_EQ(m->getMsg(), c.textAfter) << c.msg.text;
        EXPECT_EQ(m->getRed(), c.red) << c.msg.text;
    }
}

TEST_F(ChatVOTest, RecipientTagsAndFactionColours) {
    AmfLongMap<std::string> const to({{0, "bob:1"}, {1, "eve:2"}});
    // With the player named "eve", her tag gets the player's own colour 0x003800 instead of the
    // one for kind 2, while "bob:1" gets 0x7C392E, which is 124,57,46.
    user->setNick("eve");
    // sadar 124,57,46; valor 46,74,124; red 177,0,0.
    EXPECT_EQ(joinUsers(to, false), "{user bob,0,0x7C392E}, {user eve,0,0x003800}");
    // In a private list the red goes to everyone, the player included.
    EXPECT_EQ(joinUsers(to, true), "{privateuser bob,0,0xB10000}, {privateuser eve,0,0xB10000}");
    // A recipient without a kind is coloured like kind 2. An empty one still gets a tag with no
    // name, so the list keeps its length.
    EXPECT_EQ(joinUsers(AmfLongMap<std::string>({{0, ""}, {1, "zed"}}), false),
              "{user ,0,0x2E4A7C}, {user zed,0,0x2E4A7C}")
        << "an empty recipient and one without ':'";
    // These two shades are not the ones joinUsers gives: kind 1 is 0x7E3B30 here and 0x7C392E
    // there. Senders are coloured by this method and recipients by the other.
    EXPECT_EQ(ChatVO::kindToHtmlColor(1), "0x7E3B30");
    EXPECT_EQ(ChatVO::kindToHtmlColor(2), "0x42567D");
}

// The line is built as sender tag, recipients in bold, then the coloured text. The nicks collected
// are the other people of an addressed message, sender and recipients without the player. A
// message to nobody leaves the set empty, though it has a sender.
TEST_F(ChatVOTest, TheHeadOfAMessageLine) {
    struct Case {
        char const* what;
        Msg msg;
        char const* markup;
        std::set<std::string> nicks;
        bool isPrivate;
    };
    // In the first case "ann" is the player, so she gets 0x003800 despite her kind 2 and is
    // missing from the nicks, while "cid" is listed. The last case shows that an empty sender
    // still gets a tag, followed by the system's name.
    Case const cases[] = {
        {"from a player of kind 1 to the player",
         {.text = "hi", .channel = 3, .to = {"ann:2", "cid:1"}, .kind = 1},
         "{user bob,0,0x7E3B30} » <b>{user ann,0,0x003800}, {user cid,0,0x7C392E}</b>: "
         "<font color=#123456>hi</font>",
         {"bob", "cid"},
         false},
        {"a private message",
         {.text = "psst", .channel = 1, .to = {"ann:1"}},
         "{privateuser bob,0,0xB10000} » <b>{privateuser ann,0,0xB10000}</b>: "
         "<font color=#111111>psst</font>",
         {"bob"},
         true},
        {"the player's own",
         {.text = "yo", .channel = 3, .from = "ann", .to = {"bob:2"}},
         "{user ann,0,0x003800} » <b>{user bob,0,0x2E4A7C}</b>: <font color=#123456>yo</font>",
         {"bob"},
         false},
        {"to nobody in particular",
         {.text = "hey", .channel = 3, .kind = 2},
         "{user bob,0,0x42567D}: <font color=#123456>hey</font>",
         {},
         false},
        {"the system without sender",
         {.text = "<i>up</i>", .channel = 3, .from = "", .system = "SYSTEM"},
         "<b>{user ,0,0x42567D}</b><b>{sys Глас Небесный,0x7E3B30}</b>: "
         "<font color=#123456><i>up</i></font>",
         {},
         false},
    };
    for (Case const& c : cases) {
        // The set and the flag are filled by the call, so each case gets fresh ones; nicks from an
        // earlier case would spoil the comparison.
        std::set<std::string> nicks;
        bool isPrivate = false;
        auto m = message(c.msg);
        EXPECT_EQ(ChatVO::getMsgTextString(*m, nicks, isPrivate), c.markup) << c.what;
        EXPECT_EQ(nicks, c.nicks) << c.what;
        EXPECT_EQ(isPrivate, c.isPrivate) << c.what;
    }
}

// The mark-up is parsed back into tags, which shows what the view would make of it. Names and text
// typed by players may hold braces and commas, and none of them may end a tag, split an argument
// or start a new tag.
TEST_F(ChatVOTest, NoPlayerForgesATagANameOrASystemLine) {
    std::set<std::string> nicks;
    bool isPrivate = false;
    auto m = message({.text = "{sys x,0xFF0000}", .channel = 3, .to = {"a}{sys y,0x1:1"}});
    std::string const markup = ChatVO::getMsgTextString(*m, nicks, isPrivate);
    auto const tags = RichText::chatTags(markup);
    // The two tags are the sender and the one recipient. Unescaped, the recipient's brace would
    // close its tag early and the rest would open a "sys" tag, as would the message text.
    ASSERT_EQ(tags.size(), 2u) << markup;
    EXPECT_EQ(tags[0].name, "user");
    EXPECT_EQ(tags[0].args, (std::vector<std::string>{"bob", "0", "0x42567D"}));
    EXPECT_EQ(tags[1].name, "user");
    EXPECT_EQ(tags[1].args.front(), "a}{sys y,0x1") << "the whole name, one argument";
    // Reading the plain text undoes the escapes, so the reader sees exactly what was typed.
    EXPECT_EQ(RichText::plainText(markup), "bob » a}{sys y,0x1: {sys x,0xFF0000}");

    // A nick with a comma and a brace stays one name.
    auto forged = message({.text = "hi", .channel = 3, .from = "x,0,0xFF0000}{sys Z"});
    std::string const head = ChatVO::getMsgTextString(*forged, nicks, isPrivate);
    auto const forgedTags = RichText::chatTags(head);
    // One tag, since there is no recipient. A raw comma would have cut the name at "x" and moved
    // the colour to another argument.
    ASSERT_EQ(forgedTags.size(), 1u) << head;
    EXPECT_EQ(forgedTags[0].args,
              (std::vector<std::string>{"x,0,0xFF0000}{sys Z", "0", "0x42567D"}));
    EXPECT_EQ(RichText::plainText(head), "x,0,0xFF0000}{sys Z: hi");

    // The server's own tags are read.
    EXPECT_EQ(RichText::plainText("<b>{sys Глас,0x7E3B30}</b>: {users a,b} {odd x}"),
              "Глас: a, b {odd x}");
}

TEST_F(ChatVOTest, TheClipboardLine) {
    World::sharedInstance().setConfig(object({{"settings", object({{"timezoneOffset", 3600}})}}));
    // Day 100 at 12:05:59.9. The zone offset of 3600 seconds makes it 13:05; whole days and
    // seconds are dropped, not rounded up.
    double const at1205 = 100 * 86400.0 + 12 * 3600 + 5 * 60 + 59.9;
    EXPECT_EQ(
        ChatVO::getCopyMessageText(*message({.text = "hi", .to = {"eve:2"}, .time = at1205}), "hi"),
        "13:05 bob »eve: hi");
    // The text printed is the second argument, not the message's own, which is empty here. The
    // time comes to -3600 - 60 + 3600 = -60 seconds, one minute before midnight, so a negative
    // remainder must wrap to 23:59. A recipient without a kind is printed as it stands.
    EXPECT_EQ(ChatVO::getCopyMessageText(*message({.text = "",
                                                   .from = "",
                                                   .to = {"eve:2", "zed"},
                                                   .system = "S",
                                                   .time = -3600.0 - 60}),
                                         "up"),
              "23:59 Глас Небесный »eve, zed: up")
        << "before 1970, and the system's name";
    // A time that is not a number gives 00:00. Converting NaN to an integer is undefined in C++,
    // so it has to be caught before the hours are worked out.
    EXPECT_EQ(ChatVO::getCopyMessageText(
                  *message({.text = "", .time = std::numeric_limits<double>::quiet_NaN()}), "t"),
              "00:00 bob: t");
}

TEST_F(ChatVOTest, ChatUsersByIdAndNickAndTheFlagman) {
    auto record = [](int id, char const* nick, char const* color) {
        return object({{"id", id}, {"nick", nick}, {"chatColor", color}});
    };
    // Keyed as sent; kept by their own id, the later of one id winning.
    chat().setUsers(AmfLongMap<BaseUser>(object({{"0", record(7, "bob", "#FF00FF")},
                                                 {"1", record(3, "ann", "")},
                                                 {"2", record(7, "bob2", "")}})));
    // Three records with two different ids leave two users. Keys "0" and "2" both hold id 7, and
    // "bob2" replaced "bob", who can then no longer be found by nick.
    ASSERT_EQ(chat().getUsers().size(), 2u);
    EXPECT_EQ(chat().getUsers().at(7).get<"nick">(), "bob2");
    ASSERT_NE(chat().getUserByNick("ann"), nullptr);
    EXPECT_EQ(chat().getUserByNick("ann")->get<"id">(), 3);
    EXPECT_EQ(chat().getUserByNick("bob"), nullptr);

    // The second argument lists the ids to remove as its values, 3 and 42; its keys are only
    // positions. Id 42 is not in the chat and is passed over.
    chat().modifyUsers(AmfLongMap<BaseUser>(object({{"0", record(9, "cid", "#FF00FF")}})),
                       AmfLongMap<int>({{0, 3}, {1, 42}}));
    EXPECT_EQ(chat().getUsers().count(3), 0u);
    EXPECT_EQ(chat().getUsers().count(9), 1u);

    BaseUser const& cid = chat().getUsers().at(9);
    // A flagman is recognised by a chat colour that is in the list from the settings, so without
    // that list nobody is one.
    EXPECT_FALSE(chat().isFlagman(cid)) << "no flagman colours";
    Settings settings;
    // Sets the list of flagman colours by the field's position in the settings. The second entry
    // is the colour of "cid".
    settings.set<91>(AmfLongMap<std::string>({{0, "#00FF00"}, {1, "#FF00FF"}}));
    World::sharedInstance().setSettings(std::move(settings));
    EXPECT_TRUE(chat().isFlagman(cid));
    EXPECT_FALSE(chat().isFlagman(chat().getUsers().at(7)));
}

// The listener is created before the messages go in, so that it hears the two events they raise.
TEST_F(ChatVOTest, ThePlayerModelKeepsTheChatUsersUntilAReset) {
    // The chat-list codes the player raises.
    testing_support::HeardEvents heard({216, 217});
    user->onMessage(std::make_shared<ChatUsers>(
        object({{"users", object({{"0", object({{"id", 4}, {"nick", "dan"}})}})}})));
    // A difference is applied to the list already held: 6 comes in and 4 goes out, leaving one
    // user.
    user->onMessage(std::make_shared<ChatUsersDiff>(
        object({{"usersIn", object({{"0", object({{"id", 6}, {"nick", "eli"}})}})},
                {"usersOut", object({{"0", 4}})}})));
    EXPECT_EQ(user->getChatVO().getUsers().size(), 1u);
    EXPECT_EQ(user->getChatVO().getUsers().count(6), 1u);

    // The chat list was already up to date above, but the events wait in the queue until this
    // update. They arrive in the order the messages came.
    Model::sharedInstance()->update(0);
    ASSERT_EQ(heard.codes, (std::vector<int>{216, 217}));
    // The list as the server keyed it.
    auto const sent = boost::any_cast<AmfLongMap<BaseUser>>(heard.payloads[0].at("users"));
    // The payload keeps the server's key 0, while the chat itself stores the user under id 4.
    // Listeners must not take the key for an id. any_cast throws unless the type matches exactly,
    // so the payload's type is checked too.
    ASSERT_EQ(sent.count(0), 1u);
    EXPECT_EQ(sent.at(0).get<"id">(), 4);
    EXPECT_EQ(boost::any_cast<AmfLongMap<int>>(heard.payloads[1].at("usersOut")).at(0), 4);

    // A reset empties the chat users, so the next difference needs a full list before it.
    user->reset("reset");
    EXPECT_TRUE(user->getChatVO().getUsers().empty());
}

} // namespace
