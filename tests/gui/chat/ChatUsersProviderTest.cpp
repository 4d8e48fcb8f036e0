// The players lists' provider: which users it shows, in which order, and
// what it reports to its list panel (1 a reset, 0 one updated position, 2 a
// selection), checked against getAllUsers after each step; the lines it
// builds by tab type.
#include "gui/chat/ChatUserTestSupport.h"

#include "gui/controls/ItemsProvider.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "messages/PartyRole.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;

// Every report of the provider, as kind and positions.
struct Reports : CollectionChangesListener<int> {
    // The kind is kept as a plain number so that it can be compared directly with the 0, 1 and 2
    // the tests expect.
    void onCollectionChanged(ChangeType type, std::vector<int> const& ids) override {
        seen.push_back({int(type), ids});
    }
    // Grows over the whole test. A step that counts its reports clears it first, so that those of
    // the setup are left out.
    std::vector<std::pair<int, std::vector<int>>> seen;
};

// No id is set unless extra brings one, so most records here are known to the provider by nick
// alone. The level is written after extra and overrides one given there.
BaseUser member(std::string const& nick, int level, core::Amf extra = core::Amf(core::Amf::TypeArray)) {
    extra["nick"] = nick;
    extra["level"] = level;
    return BaseUser(extra);
}

// getAllUsers() gives the users shown under the current filters, in display order; getCount() is
// the one that also counts the hidden ones.
std::vector<std::string> nicks(ChatUsersProvider const& provider) {
    std::vector<std::string> out;
    for (BaseUser const& user : provider.getAllUsers()) out.push_back(user.getNick());
    return out;
}

class ChatUsersProviderTest : public ChatUserTest {
protected:
    // It has no parent list, which is enough for order, filters and reports. The test that builds
    // lines takes a real list instead.
    ChatUsersProvider provider{nullptr};
    Reports reports;
    void SetUp() override {
        ChatUserTest::SetUp();
        provider.setListener(&reports);
    }
};

// Level 7 puts zed first, and the level 5 nicks compare as AB, ABC and ABD. Compared without the
// upper casing, "ABD" would come before "ab", because capital letters have the smaller bytes.
TEST_F(ChatUsersProviderTest, HigherLevelsFirstThenNicksUpperCasedByteByByte) {
    // The empty nick has the highest level on purpose: if it were stored, it would stand first and
    // be noticed.
    for (auto const& user : {member("ABD", 5), member("abc", 5), member("ab", 5),
                             member("zed", 7), member("Ёж", 5), member("", 9)})
        provider.addUser(user);
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"zed", "ab", "abc", "ABD", "Ёж"}))
        << "the prefix first, Cyrillic bytes after ASCII; the empty nick never stored";
    EXPECT_EQ(provider.getCount(), 5);
    EXPECT_FALSE(provider.userExists(""));
}

// The level is part of the order, so a new one can shift other lines and calls for a reset. The
// area is not, so the line keeps its place and only its position is reported.
TEST_F(ChatUsersProviderTest, ALevelChangeMovesTheLineAndAnAreaChangeUpdatesItInPlace) {
    provider.addUser(member("a", 5));
    provider.addUser(member("b", 4));
    provider.addUser(member("c", 3));
    reports.seen.clear();
    // The line c goes from position 2 to position 0 and pushes a and b down by one.
    provider.updateUser(member("c", 9));
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"c", "a", "b"}));
    ASSERT_EQ(reports.seen.size(), 1u);
    EXPECT_EQ(reports.seen[0].first, 1) << "a move is a reset";
    reports.seen.clear();
    provider.setClanMemberArea("a", 12);
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"c", "a", "b"}));
    ASSERT_EQ(reports.seen.size(), 1u);
    // Kind 0 with the position of a, which is 1 since c moved in front of it.
    EXPECT_EQ(reports.seen[0], (std::pair<int, std::vector<int>>{0, {1}}));
    EXPECT_EQ(provider.getAllUsers()[1].get<"areaId">(), 12);
}

TEST_F(ChatUsersProviderTest, RemovalByIdAfterANickChangeLeavesNothingStale) {
    core::Amf id(core::Amf::TypeArray);
    id["id"] = 5;
    provider.addUser(member("old", 3, id));
    // The same id under another nick is a second record; the id stays with
    // the first.
    provider.updateUser(member("new", 4, id));
    // Removal by record goes through the id: 5 is still tied to "old", so that record goes,
    // although the one passed in is named "new".
    provider.removeUser(member("new", 4, id));
    EXPECT_FALSE(provider.userExists("old"));
    EXPECT_EQ(provider.findUser("old"), nullptr);
    EXPECT_TRUE(provider.userExists("new"));
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"new"}));
    // The same call now finds nothing, because the only entry for id 5 went together with "old".
    provider.removeUser(member("new", 4, id));
    EXPECT_TRUE(provider.userExists("new")) << "its id was never registered";
    // Removal by nick does not depend on the id, so it reaches the record that the call above
    // could not.
    provider.removeUser(std::string("new"));
    EXPECT_EQ(provider.getCount(), 0);
    EXPECT_TRUE(provider.getAllUsers().empty());
}

// The cases run one after another on the same provider, and each starts from the filters the
// previous one left. Reordering them changes what is expected.
TEST_F(ChatUsersProviderTest, FiltersHideWithoutForgetting) {
    // a is online in area 1, b is online, injured and in area 2, and c has no online flag and
    // counts as offline.
    core::Amf online(core::Amf::TypeArray);
    online["online"] = true;
    online["areaId"] = 1;
    core::Amf injured = online;
    injured["injured"] = true;
    injured["areaId"] = 2;
    provider.addUser(member("a", 5, online));
    provider.addUser(member("b", 50, injured));
    provider.addUser(member("c", 7));
    struct Case {
        char const* name;
        std::function<void()> apply;
        std::vector<std::string> shown;
        int online;
    };
    // The level range 6 to 60 hides a, yet the online count stays at 2; only the area narrows it,
    // to 1. In the area case c stays hidden for being offline as well, since the case before
    // switched that off.
    std::vector<Case> const cases = {
        {"levels", [&] { provider.setFilter(6, 60, false); }, {"b", "c"}, 2},
        {"injured", [&] { provider.setFilter(0, 100, true); }, {"b"}, 2},
        {"offline", [&] { provider.setFilterAndOffline(0, 100, false, false); }, {"b", "a"}, 2},
        {"area", [&] { provider.setAreaFilter(2); }, {"b"}, 1},
        {"all", [&] {
             // The area has its own setter and is not touched by the other filters, so it has to
             // be lifted separately.
             provider.setAreaFilter(0);
             provider.setFilterAndOffline(0, ChatUsersProvider::kMaxLevel, false, true);
         }, {"b", "c", "a"}, 2},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        c.apply();
        EXPECT_EQ(nicks(provider), c.shown);
        // Hidden users stay stored, so the count is 3 in each case while the rows follow the
        // filter.
        EXPECT_EQ(provider.getCount(), 3);
        EXPECT_EQ(provider.getRowCount(), int(c.shown.size())) << "the panel's rows";
        EXPECT_EQ(provider.getOnlineCount(), c.online);
    }
}

// amy at level 9 takes position 0 and Bob position 1. "BOB" finds Bob, so case is ignored, while
// an empty or unknown nick still makes a report, with -1.
TEST_F(ChatUsersProviderTest, SelectingReportsTheVisiblePositionOrMinusOne) {
    provider.addUser(member("Bob", 5));
    provider.addUser(member("amy", 9));
    reports.seen.clear();
    for (auto const& [nick, position] :
         std::vector<std::pair<std::string, int>>{{"BOB", 1}, {"", -1}, {"zoe", -1}}) {
        provider.setSelectedUser(nick);
        ASSERT_FALSE(reports.seen.empty());
        EXPECT_EQ(reports.seen.back(), (std::pair<int, std::vector<int>>{2, {position}})) << nick;
    }
    provider.setSelectedUser("Bob");
    // Clearing drops the users but not the selected nick, so the same player can be marked again
    // when the list is filled anew.
    provider.onClear();
    EXPECT_EQ(provider.getSelectedNick(), "Bob") << "kept for the refill";
    EXPECT_EQ(provider.getCount(), 0);
}

TEST_F(ChatUsersProviderTest, PartyAndRaidOrdersPutRolesAndLeadersFirst) {
    // The cap has order 1 and the cook order 2, against their ids, so the result shows which of
    // the two numbers sorts the party.
    World::sharedInstance().setPartyRoles(AmfLongMap<PartyRole>(
        object({{"1", object({{"id", 1}, {"order", 2}, {"iconMobile", "cook.png"}})},
                {"2", object({{"id", 2}, {"order", 1}, {"iconMobile", "cap.png"}})}})));
    core::Amf cook(core::Amf::TypeArray), captain(core::Amf::TypeArray), leader(core::Amf::TypeArray);
    cook["roleId"] = 1;
    captain["roleId"] = 2;
    leader["leader"] = true;
    // This one has no role, the highest level and the leader flag, so each of the two orders puts
    // it at a different end.
    provider.addUser(member("none", 99, leader));
    provider.addUser(member("cook", 1, cook));
    provider.addUser(member("cap", 1, captain));
    provider.sortByPartyRole();
    // The role's order decides before the level: a user with no role comes last even at level 99.
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"cap", "cook", "none"}));
    provider.sortByRaidRole();
    // Here the leader comes first and roles do not decide: once cook leads, none at level 99 still
    // stands before cap at level 1, although only cap has a role.
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"none", "cap", "cook"}));
    EXPECT_EQ(provider.getLeaderNick(), "none");
    // The flag moves from none to cook and the list is sorted again at once, with no call to a
    // sort method.
    provider.setLeader("cook");
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"cook", "none", "cap"}));
}

// Users added between two reads take the places that one insertion each
// would give them: among users the order ties (no party role), the later
// added first; a move or a removal while some wait finds them placed.
TEST_F(ChatUsersProviderTest, UsersAddedBetweenReadsTakeThePlacesOfOneInsertionEach) {
    World::sharedInstance().setPartyRoles(AmfLongMap<PartyRole>(object(
        {{"1", object({{"id", 1}, {"order", 2}})}, {"2", object({{"id", 2}, {"order", 1}})}})));
    core::Amf cook(core::Amf::TypeArray), captain(core::Amf::TypeArray);
    cook["roleId"] = 1;
    captain["roleId"] = 2;
    provider.sortByPartyRole();
    // Nothing is read between these calls, so the users may still be waiting for their places when
    // nicks() asks. n2 comes before n1 for being added later, not for its higher level.
    provider.addUser(member("n1", 5));
    provider.addUser(member("n2", 9));
    provider.addUser(member("cook", 1, cook));
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"cook", "n2", "n1"}));
    provider.addUser(member("n3", 1));
    provider.addUser(member("cap", 1, captain));
    provider.addUser(member("n4", 7));
    // Without a role the order so far is n4, n3, n2, n1. The update takes n1 out and puts it in
    // front of them, as a new insertion would; n5 then goes before it, and removing n3 leaves n5,
    // n1, n4, n2.
    provider.updateUser(member("n1", 6));
    provider.addUser(member("n5", 2));
    provider.removeUser(std::string("n3"));
    EXPECT_EQ(nicks(provider), (std::vector<std::string>{"cap", "cook", "n5", "n1", "n4", "n2"}));
    // Position 3 holds n1, now with level 6, so the update changed the data as well as the place.
    EXPECT_EQ(provider.getAllUsers()[3].get<"level">(), 6);
    // The roles live in the shared World, so they are taken out again before the next test.
    World::sharedInstance().setPartyRoles({});
}

// A line needs a parent list that knows it is a party tab, so this test uses a real list and not
// the fixture's bare provider.
TEST_F(ChatUsersProviderTest, APartyLineCarriesItsRoleIcon) {
    World::sharedInstance().setPartyRoles(AmfLongMap<PartyRole>(
        object({{"1", object({{"id", 1}, {"order", 2}, {"iconMobile", "cook.png"}})}})));
    auto const list = GUIChatUsersList::usersListView(GUIChatUsersList::Party);
    core::Amf cook(core::Amf::TypeArray);
    cook["roleId"] = 1;
    list->getProvider()->addUser(member("cook", 1, cook));
    // Selected before the line is first asked for, so the state has to be set while the line is
    // being built.
    list->getProvider()->setSelectedUser("cook");
    auto const line = std::dynamic_pointer_cast<GUIChatUser>(list->getProvider()->get(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getVisualState(), GUIChatUser::Selected);
    EXPECT_EQ(line->getExtraIconsFrame()->getWidgetCount(), 1);
    EXPECT_EQ(line->getParentList(), list.get());
    // One user means position 0 only; asking past the end gives null instead of a line.
    EXPECT_EQ(list->getProvider()->get(1), nullptr);
}

} // namespace
