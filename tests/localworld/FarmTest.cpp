// The local world's farm point over the game channel on loopback: the
// player enters with his profession and the valley's vein ready, gathers it
// once for its ore, gem and experience, and cannot gather it again while it
// grows, from another area, before entering or as a clean-up; a new enter
// starts it over. The vein's growing back is the farm's own, on a table
// whose vein grows back at once.
#include "tools/localworld/Farm.h"
#include "localworld/WorldTalk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace worldtalk;

// The events of that name among a reply's.
std::vector<core::Amf> named(core::Amf const& reply, std::string const& evt) {
    std::vector<core::Amf> out;
    for (core::Amf const& event : eventsOf(reply["events"]))
        if (static_cast<std::string>(event["evt"]) == evt) out.push_back(event);
    return out;
}

std::map<std::string, int> counts(core::Amf const& map) {
    std::map<std::string, int> out;
    for (auto const& [key, value] : map) out[key] = static_cast<int>(value);
    return out;
}

bool ok(core::Amf const& reply) {
    core::Amf const* status = reply.isArray() ? reply.find("status") : nullptr;
    return status && static_cast<bool>(*status);
}

class LocalWorldFarm : public ::testing::Test {
protected:
    void SetUp() override {
        auto options = optionsIn(dir);
        options.onReceived = [this](std::string const& what) { logged += what + "\n"; };
        world = std::make_unique<localworld::LocalWorld>(options);
        cookie = text(account(*world, "login", "email=f%40b.c&password=pw"), "setCookie[account]");
    }
    // The userInfo the enter reply carries.
    core::Amf enter() {
        auto const entered = exchange(
            world->gamePort(),
            command("enter", text(account(*world, "enter", "", "account=" + cookie), "key")), 1);
        EXPECT_EQ(entered.size(), 1u);
        auto const infos =
            entered.empty() ? std::vector<core::Amf>{} : named(entered[0], "userInfo");
        return infos.empty() ? core::Amf() : infos[0];
    }
    core::Amf gather(int pointId, bool cleanup = false) {
        core::Amf asked = command("gatherFarmPoint");
        asked["farmPointId"] = core::Amf(pointId);
        asked["cleanup"] = core::Amf(cleanup);
        auto const answered = exchange(world->gamePort(), asked, 1);
        return answered.empty() ? core::Amf() : answered[0];
    }

    testing_support::TempDir dir;
    std::unique_ptr<localworld::LocalWorld> world;
    std::string cookie, logged;
};

TEST_F(LocalWorldFarm, TheReadyVeinIsGatheredOnceForItsItemsAndExperience) {
    EXPECT_FALSE(ok(gather(1))) << "nobody has entered yet";
    core::Amf const info = enter();
    EXPECT_EQ(static_cast<int>(info["activeFarmProf"]), 1);
    EXPECT_EQ(static_cast<int>(info["attrs"]["miningExp"]), 40);
    EXPECT_EQ(static_cast<int>(info["attrs"]["wolvesKilled"]), 1) << "the other attributes stay";
    core::Amf const& point = info["farmPoints"]["1"];
    EXPECT_EQ(static_cast<int>(point["state"]), 3) << "ready";
    EXPECT_EQ(counts(point["products"]), (std::map<std::string, int>{{"8", 3}, {"9", 1}}));

    core::Amf const gathered = gather(1);
    ASSERT_TRUE(ok(gathered)) << static_cast<std::string>(gathered["error"]);
    // The bag's ore (12) and gems (2) grow by what the vein gave.
    std::map<std::string, int> bag;
    for (core::Amf const& item : named(gathered, "itemInfo"))
        bag[static_cast<std::string>(item["id"])] = static_cast<int>(item["place"]["bag"]);
    EXPECT_EQ(bag, (std::map<std::string, int>{{"108", 15}, {"109", 3}}));
    auto const added = named(gathered, "addAttr");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(static_cast<int>(added[0]["miningExp"]), 15);
    auto const updated = named(gathered, "farmPointUpdated");
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(static_cast<int>(updated[0]["id"]), 1);
    EXPECT_EQ(static_cast<int>(updated[0]["state"]), 2) << "growing";
    EXPECT_NEAR(static_cast<double>(updated[0]["processTime"]),
                static_cast<double>(gathered["time"]) + 120, 2);
    EXPECT_TRUE(counts(updated[0]["products"]).empty());
    auto const results = named(gathered, "processResults");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(results[0]["type"]), "farmPointGather");
    EXPECT_EQ(counts(results[0]["dropItems"]),
              (std::map<std::string, int>{{"108", 3}, {"109", 1}}));
    EXPECT_EQ(counts(results[0]["attrs"]), (std::map<std::string, int>{{"miningExp", 15}}));
    EXPECT_NE(logged.find("game farm point 1 gathered: 4 items, 15 experience, 55 in all\n"),
              std::string::npos)
        << logged;

    // Growing: nothing to gather until a new enter starts the vein over,
    // with the bag it entered with.
    core::Amf const again = gather(1);
    EXPECT_FALSE(ok(again));
    EXPECT_TRUE(named(again, "processResults").empty());
    enter();
    std::map<std::string, int> second;
    for (core::Amf const& item : named(gather(1), "itemInfo"))
        second[static_cast<std::string>(item["id"])] = static_cast<int>(item["place"]["bag"]);
    EXPECT_EQ(second, bag);
}

TEST_F(LocalWorldFarm, AGatheringThatIsNotTheVeinsIsRefused) {
    enter();
    EXPECT_FALSE(ok(gather(99))) << "no such point";
    EXPECT_FALSE(ok(gather(1, true))) << "ore is not cleaned up";
    // On the road the valley's vein is out of reach, back in the valley not.
    core::Amf go = command("teleport");
    go["areaId"] = core::Amf(2);
    go["cost"] = core::Amf(10);
    ASSERT_TRUE(ok(exchange(world->gamePort(), go, 1).at(0)));
    core::Amf const far = gather(1);
    EXPECT_FALSE(ok(far));
    EXPECT_FALSE(static_cast<std::string>(far["error"]).empty());
    go["areaId"] = core::Amf(1);
    ASSERT_TRUE(ok(exchange(world->gamePort(), go, 1).at(0)));
    EXPECT_TRUE(ok(gather(1)));
    EXPECT_NE(logged.find("game farm point 99 refused"), std::string::npos) << logged;
}

TEST(LocalWorldFarmGrowth, AGatheredPointIsAnnouncedReadyOnceItHasGrown) {
    nlohmann::json const table = {
        {"profession", 1},
        {"attr", "exp"},
        {"points", {{"5", {{"products", {{"8", 2}}}, {"experience", 1}, {"growSeconds", 30}}}}}};
    nlohmann::json const points = {{"5", {{"id", 5}, {"areaId", 4}}}};
    localworld::Farm farm(table, points, {{"grow", 7}, {"ready", 8}}, nlohmann::json::object());
    core::Amf info(core::Amf::Map{});
    farm.entered(info);
    core::Amf gather(core::Amf::Map{{"farmPointId", core::Amf(5)}});
    ASSERT_TRUE(farm.answer(gather, 4, 1000).accepted);
    EXPECT_FALSE(farm.answer(gather, 4, 1010).accepted) << "still growing";
    EXPECT_TRUE(farm.due(1029).empty());
    std::vector<core::Amf> const grown = farm.due(1030);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(static_cast<int>(grown[0]["state"]), 8);
    EXPECT_EQ(counts(grown[0]["products"]), (std::map<std::string, int>{{"8", 2}}));
    EXPECT_TRUE(farm.due(1031).empty()) << "announced once";
    // A template the bag lacks comes as a new item, and grows on.
    localworld::Farm::Answer const ready = farm.answer(gather, 4, 1031);
    ASSERT_TRUE(ready.accepted);
    ASSERT_FALSE(ready.events.empty());
    EXPECT_EQ(static_cast<std::string>(ready.events[0]["id"]), "farm8");
    EXPECT_EQ(static_cast<int>(ready.events[0]["place"]["bag"]), 4);
}

} // namespace
