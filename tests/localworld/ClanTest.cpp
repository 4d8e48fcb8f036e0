// The local world's clan over the game channel on loopback: nothing of it
// before the player entered; on entering his full information carries the
// clan with him as its leader among its members; the clan list holds it
// first; the ledger's records name members the reply lists and kinds of
// operation the templates know, the player's own under his id and nick.
#include "localworld/WorldTalk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace worldtalk;

bool ok(core::Amf const& answer) {
    core::Amf const* status = answer.isArray() ? answer.find("status") : nullptr;
    return status && static_cast<bool>(*status);
}

core::Amf ask(localworld::LocalWorld const& world, std::string const& name) {
    auto const answered = exchange(world.gamePort(), command(name), 1);
    return answered.empty() ? core::Amf() : answered[0];
}

TEST(LocalWorldClan, IsServedToThePlayerWhoEnteredAndNotBefore) {
    testing_support::TempDir dir;
    localworld::LocalWorld::Options options = optionsIn(dir);
    std::string logged;
    options.onReceived = [&logged](std::string const& what) { logged += what + "\n"; };
    localworld::LocalWorld world(options);

    for (char const* name : {"getClanList", "getClanLedger", "getClanDescription"}) {
        core::Amf const refused = ask(world, name);
        EXPECT_FALSE(ok(refused)) << name;
        EXPECT_FALSE(static_cast<std::string>(refused["error"]).empty()) << name;
        EXPECT_EQ(refused.find("clans"), nullptr) << name;
        EXPECT_EQ(refused.find("clanLedger"), nullptr) << name;
    }
    EXPECT_NE(logged.find("game getClanLedger refused: not entered\n"), std::string::npos)
        << logged;

    std::string const cookie =
        text(account(world, "login", "email=c%40l.an&password=pw"), "setCookie[account]");
    auto const entered = exchange(
        world.gamePort(),
        command("enter", text(account(world, "enter", "", "account=" + cookie), "key")), 1);
    ASSERT_EQ(entered.size(), 1u);
    core::Amf info;
    for (core::Amf const& event : eventsOf(entered[0]["events"]))
        if (static_cast<std::string>(event["evt"]) == "userInfo") info = event;
    ASSERT_TRUE(info.isArray());
    int const uid = int(info["id"]);
    std::string const nick = static_cast<std::string>(info["nick"]);
    ASSERT_NE(uid, 0);

    // The player leads the clan he is a member of; every member's rank is
    // one of the clan's, or none.
    core::Amf const& clan = info["clan"];
    int const clanId = int(clan["id"]);
    ASSERT_NE(clanId, 0);
    EXPECT_EQ(static_cast<std::string>(clan["leader"]["nick"]), nick);
    std::map<int, std::string> members;
    int leaders = 0;
    for (auto const& [key, member] : clan["members"]) {
        members[int(member["id"])] = static_cast<std::string>(member["nick"]);
        if (static_cast<bool>(member["leader"])) {
            ++leaders;
            EXPECT_EQ(int(member["id"]), uid);
        }
        std::string const rank = static_cast<std::string>(member["clanRoleId"]);
        if (!rank.empty()) {
            EXPECT_NE(clan["roles"].find(rank), nullptr) << rank;
        }
    }
    EXPECT_EQ(leaders, 1);
    EXPECT_EQ(members.at(uid), nick);
    EXPECT_GE(members.size(), 3u);
    EXPECT_EQ(int(clan["memberCnt"]), int(members.size()));

    core::Amf const listed = ask(world, "getClanList");
    ASSERT_TRUE(ok(listed));
    std::vector<int> clans;
    for (auto it = listed["clans"].beginDense(); it != listed["clans"].endDense(); ++it)
        clans.push_back(int((*it)["id"]));
    ASSERT_GE(clans.size(), 2u);
    EXPECT_EQ(clans.front(), clanId) << "the player's clan first";
    EXPECT_EQ(std::set<int>(clans.begin(), clans.end()).size(), clans.size());
    EXPECT_NE(listed.find("clanExactions"), nullptr);

    EXPECT_FALSE(
        static_cast<std::string>(ask(world, "getClanDescription")["clanDescription"]).empty());

    // The ledger: each record's member is among the reply's members, its
    // kind of operation has its sentence and its name; the player's own
    // records carry his id and nick; items go in and come out.
    core::Amf const ledger = ask(world, "getClanLedger");
    ASSERT_TRUE(ok(ledger));
    nlohmann::json const codes =
        localworld::readRecords(options.records / "tables/userlogActCodes.json");
    nlohmann::json const logConst =
        localworld::readRecords(options.records / "tables/logConst.json");
    std::set<int> named;
    for (auto const& [name, code] : logConst["actCode"].items()) named.insert(code.get<int>());
    int own = 0, itemsIn = 0, itemsOut = 0;
    for (auto const& [key, record] : ledger["clanLedger"]) {
        int const member = int(record["uid"]);
        core::Amf const* listedMember = ledger["clanMembers"].find(std::to_string(member));
        ASSERT_NE(listedMember, nullptr) << key;
        EXPECT_EQ(static_cast<std::string>((*listedMember)["nick"]),
                  static_cast<std::string>(record["nick"]))
            << key;
        int const act = int(record["actCode"]);
        EXPECT_TRUE(codes.contains(std::to_string(act))) << key;
        EXPECT_EQ(named.count(act), 1u) << key;
        if (member == uid) ++own;
        if (int(record["itemTplId"]) != 0) ++(int(record["amount"]) > 0 ? itemsIn : itemsOut);
    }
    EXPECT_GT(own, 0);
    EXPECT_GT(itemsIn, 0);
    EXPECT_GT(itemsOut, 0);
    EXPECT_NE(logged.find("game getClanLedger\ngame clan ledger of "), std::string::npos) << logged;
}

} // namespace
