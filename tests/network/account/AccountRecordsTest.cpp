#include "network/account/AccountRecords.h"

#include "network/NetworkTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Morvik::Login::Account;
using Morvik::Login::Event::ActionLogin;
using Morvik::Network::Http::Cookie;
using Morvik::Network::Http::CookieSet;
using network_test::list;
using network_test::object;

TEST(CookieTest, NamesCompareAndHashIgnoringAsciiCaseOnly) {
    struct Case {
        char const* a;
        char const* b;
        bool equal;
    } const cases[] = {
        {"user", "User", true},   {"ACCOUNT", "account", true},    {"user", "users", false},
        {"user", "usEr ", false}, {"\xD0\x90", "\xD0\xB0", false}, {"", "", true},
    };
    for (auto const& c : cases) {
        Cookie const a(c.a, "1"), b(c.b, "2");
        EXPECT_EQ(a == b, c.equal) << c.a << " vs " << c.b;
        if (c.equal) {
            EXPECT_EQ(hash_value(a), hash_value(b)) << c.a;
        }
    }
    EXPECT_EQ(hash_value(Cookie("", "value")), 0u);
}

TEST(CookieTest, ASetHoldsOneCookiePerNameAndUpdateReplacesIt) {
    CookieSet set{Cookie("user", "old")};
    set.insert(Cookie("User", "new"));
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set.begin()->name, "user");
    EXPECT_EQ(set.begin()->value, "old");

    Account account("", set, {}, boost::none);
    account.updateCookieSet({Cookie("User", "new"), Cookie("account", "a")});
    CookieSet const& stored = account.getCookieSet();
    ASSERT_EQ(stored.size(), 2u);
    auto user = stored.find(Cookie("user", ""));
    ASSERT_NE(user, stored.end());
    EXPECT_EQ(user->name, "User");
    EXPECT_EQ(user->value, "new");
}

TEST(CookieTest, ASetKeepsAtMostItsCapAndTheNewestFirst) {
    CookieSet old;
    for (int i = 0; i < 40; ++i) old.insert(Cookie("old" + std::to_string(i), "v"));
    CookieSet fresh;
    for (int i = 0; i < 5; ++i) fresh.insert(Cookie("new" + std::to_string(i), "v"));
    updateCookies(old, fresh);
    EXPECT_EQ(old.size(), Morvik::Network::Http::kMaxCookies);
    for (Cookie const& cookie : fresh) EXPECT_EQ(old.count(cookie), 1u) << cookie.name;

    CookieSet flood;
    for (int i = 0; i < 1000; ++i) flood.insert(Cookie("c" + std::to_string(i), "v"));
    CookieSet stored{Cookie("kept", "no")};
    updateCookies(stored, flood);
    EXPECT_EQ(stored.size(), Morvik::Network::Http::kMaxCookies);
    EXPECT_EQ(stored.count(Cookie("kept", "")), 0u) << "the older one goes first";
}

TEST(AccountRecordsTest, LoginReplyUsersFollowTheirShape) {
    ActionLogin const nullUsers(
        object({{"status", true}, {"users", core::Amf(core::Amf::TypeNull)}}));
    EXPECT_TRUE(nullUsers.get<0>());
    EXPECT_FALSE(nullUsers.get<2>().has_value());

    core::Amf emptyArray;
    emptyArray.array();
    ActionLogin const empty(object({{"users", emptyArray}}));
    ASSERT_TRUE(empty.get<2>().has_value());
    EXPECT_TRUE(empty.get<2>()->empty());

    ActionLogin const keyed(object(
        {{"users", object({{"17", object({{"nick", "Ann"}, {"clan", object({{"title", "T"}})}})},
                           {"word", object({{"nick", "Bob"}})}})}}));
    ASSERT_TRUE(keyed.get<2>().has_value());
    ASSERT_EQ(keyed.get<2>()->size(), 1u);
    auto const& user = keyed.get<2>()->at(17);
    EXPECT_EQ(user.get<1>(), "Ann");
    EXPECT_EQ(user.get<6>().get<1>(), "T");

    ActionLogin const hostile(list({1, 2}));
    EXPECT_FALSE(hostile.get<0>());
    EXPECT_FALSE(hostile.get<1>().has_value());
}

TEST(AccountRecordsTest, AnAccountWithOnlyAGuestShardIsEmpty) {
    Account account;
    account.setGuestShardCodeOptional(std::string("ru1"));
    EXPECT_TRUE(account.empty());
    account.setEmail("a@b.c");
    EXPECT_FALSE(account.empty());
}

} // namespace
