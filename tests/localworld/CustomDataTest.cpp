// What a character keeps on the local world ("storeCustomData"), handed
// back on entering, by a later run of the world over the same state folder
// too, and dropped by "clearCustomData".
#include "localworld/WorldTalk.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace worldtalk;

// Signs in and enters; the userInfo's customData, when it has one.
std::optional<core::Amf> enter(localworld::LocalWorld const& world) {
    std::string const cookie =
        text(account(world, "login", "email=k%40b.c&password=pw"), "setCookie[account]");
    auto const entered = exchange(
        world.gamePort(),
        command("enter", text(account(world, "enter", "", "account=" + cookie), "key")), 1);
    EXPECT_EQ(entered.size(), 1u);
    if (entered.empty()) return std::nullopt;
    core::Amf const& events = entered[0]["events"];
    for (auto it = events.beginDense(); it != events.endDense(); ++it)
        if (static_cast<std::string>((*it)["evt"]) == "userInfo" && it->find("customData"))
            return (*it)["customData"];
    return std::nullopt;
}

bool store(localworld::LocalWorld const& world, std::string const& key, std::string const& val) {
    core::Amf keep = command("storeCustomData");
    if (!key.empty()) keep["key"] = core::Amf(key);
    keep["val"] = core::Amf(val);
    auto const replies = exchange(world.gamePort(), keep, 1);
    return !replies.empty() && static_cast<bool>(replies[0]["status"]);
}

TEST(LocalWorldCustomData, KeptAcrossRunsHandedBackOnEnteringAndCleared) {
    testing_support::TempDir dir;
    {
        localworld::LocalWorld world(optionsIn(dir));
        EXPECT_FALSE(store(world, "globalSettings", "AAA=")) << "nobody has entered yet";
        EXPECT_FALSE(enter(world)) << "a new character has kept nothing";
        EXPECT_FALSE(store(world, "", "AAA=")) << "a value without a key";
        EXPECT_TRUE(store(world, "globalSettings", "AAA="));
        EXPECT_TRUE(store(world, "globalSettings", "BBB="));
        EXPECT_TRUE(store(world, "chatState", "Aw=="));
    }
    {
        localworld::LocalWorld world(optionsIn(dir));
        std::optional<core::Amf> const kept = enter(world);
        ASSERT_TRUE(kept) << "a later run hands back what was kept";
        EXPECT_EQ(static_cast<std::string>((*kept)["globalSettings"]), "BBB=")
            << "the latest value of a key";
        EXPECT_EQ(static_cast<std::string>((*kept)["chatState"]), "Aw==");
        auto const cleared = exchange(world.gamePort(), command("clearCustomData"), 1);
        ASSERT_EQ(cleared.size(), 1u);
        EXPECT_TRUE(static_cast<bool>(cleared[0]["status"]));
        EXPECT_FALSE(enter(world));
    }
}

} // namespace
