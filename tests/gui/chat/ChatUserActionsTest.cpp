// The user menu's actions: which buttons the rules offer on a player, and
// what choosing one does (confirmations, refusals, commands to the peer).
#include "gui/chat/ChatUserTestSupport.h"

#include "app/text/Markup.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/chat/ChatUserActions.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/PartyRecords.h"
#include "templates/Settings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace chatusertest;

// Drops texts and colours and keeps the button numbers, so that one comparison reports both
// missing and surplus buttons.
std::set<int> ids(std::map<int, GUIChatUserExtension::Item> const& buttons) {
    std::set<int> out;
    for (auto const& [id, item] : buttons) out.insert(id);
    return out;
}

class ChatUserActionsTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        // A skip in the base set-up leaves just that function, so it has to be checked again here.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Low limits keep the cases small: level 4 is already under the party minimum, and two
        // friends fill the list.
        world.setPartySettings(PartySettings(object({{"minLevel", 5}})));
        world.setSettings(Settings(object({{"friendListMaxSize", 2}})));
    }
    std::set<int> buttonsFor(BaseUser const& who) {
        return ids(ChatUserActions::getActionButtons(who, nullptr));
    }
    // The player leads a raid of those members (himself first).
    static void leadRaid(std::vector<std::string> const& others) {
        HeroRaid& raid = World::sharedInstance().user().getImpl().raid;
        raid.setId("r1");
        // With no others given, the leader is the raid's one member; the rules treat that
        // differently from a raid with company.
        std::vector<BaseUser> members{user(object({{"nick", "me"}, {"leader", true}}))};
        for (auto const& nick : others) members.push_back(user(object({{"nick", nick}})));
        raid.setMembers(members);
    }
    // "Да" of the last confirmation.
    void confirmLast() {
        // Both checks return from this helper before an absent message or an empty handler could
        // be called; they do not end the calling test.
        ASSERT_FALSE(windows->messages.empty());
        ASSERT_TRUE(windows->messages.back().onYes);
        windows->messages.back().onYes();
    }
};

TEST_F(ChatUserActionsTest, TheRulesOfferExactlyTheAllowedButtons) {
    struct Case {
        char const* what;
        std::function<void()> arrange;
        BaseUser who;
        std::set<int> expected;
    };
    UserVO& me = World::sharedInstance().user();
    // The same record serves all the cases about another player, so the differences between their
    // sets come from the player's own state.
    BaseUser const other = user(object({{"nick", "bob"},
                                        {"level", 9},
                                        {"online", true},
                                        {"clan", object({{"id", 7}, {"title", "Clan"}})},
                                        {"buffs", object({{"1", object({{"injuryId", 3}})}})}}));
    // Neighbouring cases differ by little, which shows what each rule does. Level 4 is below the
    // minimum of 5 and takes away 134, and the line without a clan lacks 145. Leading a raid puts
    // 129 in place of 128, and a second member adds 131. A friend gets 127 where a stranger gets
    // 126, and a stranger gets neither once the list is full.
    Case const cases[] = {
        {"own line in a clan, level above the party minimum",
         [] {},
         user(object({{"nick", "me"}, {"clan", object({{"id", 7}})}})),
         {124, 128, 134, 145}},
        {"own line under a level below the party minimum",
         [&] { me.setLevel(4); },
         user(object({{"nick", "me"}})),
         {124, 128}},
        {"a raid leader alone",
         [] { leadRaid({}); },
         user(object({{"nick", "me"}})),
         {124, 129, 134}},
        {"a raid leader with a member",
         [] { leadRaid({"bob"}); },
         user(object({{"nick", "me"}})),
         {124, 129, 131, 134}},
        {"another player, nicks shown",
         [] {},
         other,
         {121, 122, 124, 125, 126, 145, 147, 150, 151, 152, 153}},
        {"another player while nicks are hidden: moderation only",
         [&] {
             me.setAttribute("hideInterfaceAndMorokForBG", 1);
             me.getImpl().access = AccessType(object({{"gameModerator", true}, {"guard", true}}));
         },
         other,
         {118, 119}},
        {"a friend with the friends list full",
         [&] {
             me.getImpl().friends = {user(object({{"nick", "bob"}})),
                                     user(object({{"nick", "eve"}}))};
         },
         other,
         {121, 122, 124, 125, 127, 145, 147, 150, 151, 152, 153}},
        {"a stranger with the friends list full",
         [&] {
             me.getImpl().friends = {user(object({{"nick", "ann"}})),
                                     user(object({{"nick", "eve"}}))};
         },
         other,
         {121, 122, 124, 125, 145, 147, 150, 151, 152, 153}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same player: level 10, nicks shown, no rights, no raid and no
        // friends. This has to come before arrange, which changes just what its case is about.
        me.setLevel(10);
        me.setAttribute("hideInterfaceAndMorokForBG", 0);
        me.getImpl().access = boost::none;
        me.getImpl().raid = HeroRaid();
        me.getImpl().friends.clear();
        c.arrange();
        EXPECT_EQ(buttonsFor(c.who), c.expected);
    }
}

TEST_F(ChatUserActionsTest, AttackByTheNearbyListNeedsLevelFour) {
    auto bob = user(object({{"nick", "bob"}, {"level", 9}}));
    auto const list = slots().chatPanel->getChatTypeTab();
    ASSERT_NE(list, nullptr);
    // Button 123 depends on this list holding the player as well as on the level, so bob is added
    // before the first check.
    list->getProvider()->addUser(bob);
    UserVO& me = World::sharedInstance().user();
    EXPECT_TRUE(buttonsFor(bob).count(123));
    me.setLevel(3);
    EXPECT_FALSE(buttonsFor(bob).count(123));
    // The level is put back first, so that the removal from the list is the one reason left for
    // the button to go.
    me.setLevel(10);
    list->getProvider()->removeUser(std::string("bob"));
    EXPECT_FALSE(buttonsFor(bob).count(123)) << "a player the list does not hold";
}

TEST_F(ChatUserActionsTest, IgnoreButtonsHaveTheirOwnColours) {
    auto const buttons =
        ChatUserActions::getActionButtons(user(object({{"nick", "bob"}})), nullptr);
    ASSERT_TRUE(buttons.count(153));
    EXPECT_EQ(buttons.at(153).colour, Gui::Default::Color("sadar"));
    EXPECT_EQ(buttons.at(122).colour, Gui::Default::Color("standart"));
    // Ignoring the player swaps button 153 for 154. The map is built anew on each call, so the
    // buttons are asked for again after the change.
    World::sharedInstance().user().addIgnore("bob");
    auto const after = ChatUserActions::getActionButtons(user(object({{"nick", "bob"}})), nullptr);
    ASSERT_TRUE(after.count(154));
    EXPECT_EQ(after.at(154).colour, (engine::Color3B{0, 56, 0}));
    EXPECT_EQ(after.at(154).text, "Перестать игнорировать");
    // The ignore list belongs to the shared user, so the entry is taken out again.
    World::sharedInstance().user().removeIgnore("bob");
}

TEST_F(ChatUserActionsTest, RemovingAFriendAsksFirstAndSendsOnYes) {
    goOnline();
    // The nick contains something that looks like a tag, to show that the question escapes it.
    ChatUserActions::onExecuteAction(127, user(object({{"nick", "b<o>b"}})));
    ASSERT_EQ(windows->messages.size(), 1u);
    EXPECT_EQ(windows->messages[0].title, "Удаление из списка друзей");
    EXPECT_EQ(windows->messages[0].yesText, "Да");
    EXPECT_EQ(windows->messages[0].noText, "Нет");
    // Declining has no handler at all: the answer just leaves the friend in place.
    EXPECT_FALSE(windows->messages[0].onNo);
    auto const view =
        std::dynamic_pointer_cast<GUICustomRichTextView>(windows->messages[0].content);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getText().find("<o>"), std::string::npos) << "the nick is text, not mark-up";
    EXPECT_NE(view->getText().find(Utils::escapeMarkup("b<o>b")), std::string::npos);
    EXPECT_TRUE(sent().empty()) << "nothing before the answer";
    confirmLast();
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "removeFriend");
    // The command carries the nick as it is; the escaping is for display and must not reach the
    // server.
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "b<o>b");
}

TEST_F(ChatUserActionsTest, DeposingTheCaptainShortOfMoneyOffersTheBank) {
    World& world = World::sharedInstance();
    // The captain's price is found through the party's template number, so the key 3 here and the
    // number set on the party must agree. At 500 against the player's 100, the player is 400
    // short.
    world.setPartyTpls(
        AmfLongMap<PartyTpl>(object({{"3", object({{"id", 3}, {"leadershipPrice", 500}})}})));
    world.user().getParty().setTplId(3);
    world.user().getImpl().money = 100;
    ChatUserActions::onExecuteAction(144, user(object({{"nick", "cap"}})));
    ASSERT_EQ(windows->messages.size(), 1u);
    EXPECT_EQ(windows->messages[0].title, "Бунт на корабле");
    // The question is asked in spite of the missing money; the shortage comes up after the "yes",
    // as an alert with the bank on offer.
    confirmLast();
    ASSERT_EQ(screen->alerts.size(), 1u);
    Alert const& alert = screen->alerts[0];
    EXPECT_EQ(alert.title, "Недостаточно денег");
    ASSERT_EQ(alert.buttons.size(), 2u);
    EXPECT_EQ(alert.buttons.front().getTitle(), "Банк");
    EXPECT_EQ(alert.buttons.front().getColor(), "Green");
    EXPECT_EQ(alert.buttons.front().getTag(), -63);
    EXPECT_EQ(alert.buttons.back().getColor(), "Red");
    EXPECT_EQ(alert.buttons.back().getTag(), 0);
}

TEST_F(ChatUserActionsTest, LeavingTheRaidClearsItOnlyWhenTheCommandWentOut) {
    leadRaid({"bob"});
    UserVO& me = World::sharedInstance().user();
    ChatUserActions::onExecuteAction(131, user(object({{"nick", "me"}})));
    // Confirmed without a session: the command cannot go out, so the raid must stay as it was.
    confirmLast();
    EXPECT_FALSE(me.getRaid().isEmpty()) << "no session: nothing was sent";
    goOnline();
    ChatUserActions::onExecuteAction(131, user(object({{"nick", "me"}})));
    EXPECT_NE(windows->messages.back().content, nullptr);
    confirmLast();
    // Checked before waiting for the peer: the raid is cleared as soon as the command is sent,
    // without a reply from the server.
    EXPECT_TRUE(me.getRaid().isEmpty());
    auto const commands = awaitSent(1);
    // Exactly one command: the confirmation given offline was not kept back and sent later.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "removeRaidMember");
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "me");
}

TEST_F(ChatUserActionsTest, RefusalsNameTheirReason) {
    struct Case {
        int id;
        std::function<void()> arrange;
        char const* text;
    };
    UserVO& me = World::sharedInstance().user();
    // The rows run in order and keep their effects. Action 123 appears twice: at first the
    // location is the reason, and once a punishment is set the punishment is named instead, so it
    // is checked before the location. The punishment is still in place for the rows after it.
    Case const cases[] = {
        {123, [] {}, "Невозможно атаковать в данной локации"},
        {150, [] {}, "Вам необходим набор лекаря"},
        {123,
         [&] {
             me.setPunishments(AmfLongMap<PunishmentTpl>(object({{"1", object({{"id", 1}})}})));
         },
         "Нападение запрещено при наличии наказания"},
        {147, [] {}, "На Вас наложен запрет торговли"},
        {136, [] {}, "В данный момент Вы не можете создать группу"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        // The alerts of the row before are dropped, so the single alert expected below is this
        // row's own.
        screen->alerts.clear();
        c.arrange();
        ChatUserActions::onExecuteAction(c.id, user(object({{"nick", "bob"}})));
        ASSERT_EQ(screen->alerts.size(), 1u);
        EXPECT_EQ(screen->alerts[0].title, "Внимание");
        EXPECT_EQ(screen->alerts[0].text, c.text);
        ASSERT_EQ(screen->alerts[0].buttons.size(), 1u);
        EXPECT_EQ(screen->alerts[0].buttons.front().getTitle(), "Закрыть");
    }
    // None of the refused actions went on to open a window.
    EXPECT_TRUE(windows->calls.empty());
}

TEST_F(ChatUserActionsTest, WritingSwitchesEveryBoxAndAddsTheNewOne) {
    auto const& edit = slots().chatPanel->getChatEdit();
    ChatUserActions::onExecuteAction(122, user(object({{"nick", "ann"}})));
    ChatUserActions::onExecuteAction(121, user(object({{"nick", "bob"}})));
    // Writing to bob a second time must not add a second box. Ann came in through action 122, yet
    // she ends in the same state as bob, because writing through 121 switches the boxes already
    // there.
    ChatUserActions::onExecuteAction(121, user(object({{"nick", "bob"}})));
    std::vector<std::pair<std::string, int>> boxes;
    // Prompt items of other types are passed over, and the boxes are listed in the order they
    // stand in the prompt.
    for (auto const& item : edit->getPromptItems())
        if (auto box = std::dynamic_pointer_cast<GUIChatUserBox>(item))
            boxes.emplace_back(box->getNick(), box->getVisualState());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, int>>{{"ann", 1}, {"bob", 1}}));
}

TEST_F(ChatUserActionsTest, ClanPageAddressCarriesTheTitleEncoded) {
    // The %s is replaced by the clan's title in percent-encoding: "A&b/c d" becomes
    // "A%26b%2Fc%20d". Left as it is, the "&" would end the title and start another parameter of
    // the address.
    World::sharedInstance().setSettings(
        Settings(object({{"clanInfoURI", "https://game.example/clan?title=%s"}})));
    ChatUserActions::onExecuteAction(
        145, user(object({{"nick", "bob"}, {"clan", object({{"id", 7}, {"title", "A&b/c d"}})}})));
    // A player without a clan has no page to show, so this call adds nothing and the list below
    // holds just the first address.
    ChatUserActions::onExecuteAction(145, user(object({{"nick", "bob"}})));
    EXPECT_EQ(windows->calls,
              (std::vector<std::string>{"web Клан https://game.example/clan?title=A%26b%2Fc%20d"}));
}

} // namespace
