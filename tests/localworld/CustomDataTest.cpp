// What a character keeps on the local world ("storeCustomData"), handed
// back on entering, by a later run of the world over the same state folder
// too, and dropped by "clearCustomData"; its bounds, and a store that writes
// the one character's file.
#include "localworld/WorldTalk.h"

#include "tools/localworld/CustomData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using namespace worldtalk;

// Signs in and enters; the userInfo's customData, when it has one.
std::optional<core::Amf> enter(localworld::LocalWorld const& world,
                               std::string const& email = "k%40b.c") {
    // Each step feeds the next: the login's reply sets the account cookie, the account's enter
    // answers that cookie with a key, and the game channel's enter takes the key.
    std::string const cookie =
        text(account(world, "login", "email=" + email + "&password=pw"), "setCookie[account]");
    auto const entered = exchange(
        world.gamePort(),
        command("enter", text(account(world, "enter", "", "account=" + cookie), "key")), 1);
    // ASSERT_EQ needs a function returning void, so the count is only expected here and the empty
    // reply is left by hand below.
    EXPECT_EQ(entered.size(), 1u);
    if (entered.empty()) return std::nullopt;
    core::Amf const& events = entered[0]["events"];
    // A userInfo without customData is passed over, so a character who kept nothing gives no value
    // rather than an empty map. The tests read that as "nothing kept".
    for (auto it = events.beginDense(); it != events.endDense(); ++it)
        if (static_cast<std::string>((*it)["evt"]) == "userInfo" && it->find("customData"))
            return (*it)["customData"];
    return std::nullopt;
}

// The command names no player: what is stored goes to the character who entered last. An empty key
// leaves the field out altogether, which is how the tests send a value without a key. No reply
// counts as refused.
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
        // The braces end this world before the next one opens the same state folder, so what the
        // second run hands back can only come from disk.
        localworld::LocalWorld world(optionsIn(dir));
        EXPECT_FALSE(store(world, "globalSettings", "AAA=")) << "nobody has entered yet";
        EXPECT_FALSE(enter(world)) << "a new character has kept nothing";
        EXPECT_FALSE(store(world, "", "AAA=")) << "a value without a key";
        EXPECT_TRUE(store(world, "globalSettings", "AAA="));
        // The same key again: the second value replaces the first, which the later run checks.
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
        // Clearing has to take customData out of the userInfo, not leave it there empty, or this
        // enter would return a value.
        EXPECT_FALSE(enter(world));
    }
}

TEST(LocalWorldCustomData, AValueAndAPlayersKeysAreBoundedAndAStoreWritesHisFileOnly) {
    using localworld::CustomData;
    testing_support::TempDir dir;
    localworld::LocalWorld world(optionsIn(dir));
    std::filesystem::path const folder = dir.path() / "state/customdata";
    // Another player's keys (uid 1001), which the first one's stores leave
    // alone.
    EXPECT_FALSE(enter(world, "o%40b.c"));
    // This player is the first in a fresh state folder, hence uid 1001. His store makes the file
    // whose time is compared at the end.
    ASSERT_TRUE(store(world, "globalSettings", "Aw=="));
    std::filesystem::path const others = folder / "1001.json";
    std::error_code error;
    // With an error code passed, a missing file sets the error instead of throwing.
    auto const othersTime = std::filesystem::last_write_time(others, error);
    EXPECT_FALSE(error) << "each character's keys are a file of their own";

    EXPECT_FALSE(enter(world));
    std::string const most(CustomData::kMaxValue, 'A');
    EXPECT_FALSE(store(world, "big", most + "A")) << "a value past the bound";
    EXPECT_FALSE(store(world, std::string(CustomData::kMaxKey + 1, 'k'), "AAA="))
        << "a key past the bound";
    // Keys and values of one player: 256 KB at most in all.
    int kept = 0;
    // Keys count along with values: three pairs are 3 x 65,537 = 196,611 bytes and fit in 262,144,
    // while a fourth makes 262,148. So a, b and c are kept, d and e refused.
    for (char key = 'a'; key <= 'e'; ++key) kept += store(world, std::string(1, key), most);
    EXPECT_EQ(kept, 3) << "a fourth value of 64 KB is past the player's bound";
    // The old value of a key no longer counts once it is replaced: a falls to 5 bytes with its
    // key, and d then brings the total to 196,616.
    EXPECT_TRUE(store(world, "a", "AAA=")) << "a key given a shorter value";
    EXPECT_TRUE(store(world, "d", most)) << "makes room";

    EXPECT_EQ(std::filesystem::last_write_time(others, error), othersTime)
        << "the other player's file is not written again";
}

TEST(LocalWorldCustomData, ACharacterThatLeftIsReleasedAndReadBackFromItsFile) {
    using localworld::CustomData;
    testing_support::TempDir dir;
    // The store is used directly here, without a world; store() returns an empty string when it
    // kept the value and the reason when it refused.
    CustomData data(dir.path());
    std::string const most(CustomData::kMaxValue, 'A');
    EXPECT_EQ(data.store("1001", "a", most), "");
    EXPECT_EQ(data.store("1001", "b", most), "");
    EXPECT_EQ(data.store("1002", "a", "B"), "") << "another character in the game";
    // The first one's keys are on disk only now, and still count for him.
    ASSERT_TRUE(data.of("1001"));
    EXPECT_EQ(static_cast<std::string>((*data.of("1001"))["b"]), most);
    EXPECT_EQ(data.store("1001", "c", most), "");
    // The other character's store releases the first one again, so the bound below is checked
    // against values read back from his file. Had a, b and c been forgotten, d would be accepted.
    EXPECT_EQ(data.store("1002", "b", "B"), "");
    EXPECT_EQ(data.store("1001", "d", most), "Too much kept already");
    // What memory no longer holds is what the file holds.
    EXPECT_EQ(data.store("1002", "c", "B"), "");
    std::filesystem::remove(dir.path() / "customdata/1001.json");
    EXPECT_FALSE(data.of("1001")) << "read from its file, not from memory";
    ASSERT_TRUE(data.of("1002"));
    EXPECT_EQ(static_cast<std::string>((*data.of("1002"))["c"]), "B");
}

TEST(LocalWorldCustomData, WhatAnOlderRunKeptInOneFileIsHandedBack) {
    testing_support::TempDir dir;
    localworld::LocalWorld::Options const options = optionsIn(dir);
    {
        // The first run makes the character (uid 1001), then stops.
        localworld::LocalWorld world(options);
        EXPECT_FALSE(enter(world));
    }
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the next world is made. The second key would lead out of the customdata folder if it
    // were used as a file name.
    std::ofstream(options.state / "customdata.json")
        << R"({"1001": {"globalSettings": "CCC="}, "../x": {"a": "b"}})";
    localworld::LocalWorld world(options);
    std::optional<core::Amf> const kept = enter(world);
    ASSERT_TRUE(kept);
    EXPECT_EQ(static_cast<std::string>((*kept)["globalSettings"]), "CCC=");
    // With the single file gone, a later run cannot take its old values over newer ones.
    EXPECT_FALSE(std::filesystem::exists(options.state / "customdata.json"));
    // This is where customdata/../x.json would land.
    EXPECT_FALSE(std::filesystem::exists(options.state / "x.json"));
}

} // namespace
