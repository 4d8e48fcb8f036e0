// The very first login, decided when the full user info arrives: the stored
// "veryFirstLogin" value and the player's progress, the value saved back,
// and the settings' forced items put on the first bar once; read back at a
// game server peer on loopback.
#include "network/GameChannelFixture.h"
#include "support/HeardEvents.h"
#include "user/UserTestValues.h"

#include "amf/Strap.h"
#include "app/bus/EventRead.h"
#include "app/text/Base64.h"
#include "messages/EventFactory.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/Settings.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

using user_test::entry;

constexpr char const* kStoredFalse = "Ag==";
constexpr char const* kStoredTrue = "Aw==";

// A custom-data entry: Base64 of the value's AMF3 bytes.
class UserFirstLoginTest : public network_test::GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        World& world = World::sharedInstance();
        // Forced 11, 12, 13; the player owns 11 (bag) and 13 (a chest).
        world.setItemTpls(AmfLongMap<ItemTpl>(object({{"11", object({{"id", 11}})},
                                                      {"12", object({{"id", 12}})},
                                                      {"13", object({{"id", 13}})}})));
        user = std::make_unique<UserVO>();
        enterGame();
        world.setSettings(
            Settings(object({{"forceLinkedItemTpls", object({{"0", 13}, {"1", 12}, {"2", 11}})}})));
        heard.drain();
    }
    void TearDown() override {
        user.reset();
        World::sharedInstance().setItemTpls({});
        GameChannelFixture::TearDown();
    }

    // A full user info of that progress and custom data; the custom data
    // saved in answer, key by key ("key=val"), once a marker command that
    // follows them has reached the peer.
    std::vector<std::string> login(int level, int exp, int honor, Amf customData,
                                   bool userState = false) {
        std::size_t const before = peer.commands().size();
        // The frames that wait for the peer drain Model too: keep all heard.
        heard.codes.clear();
        heard.payloads.clear();
        Amf info = object(
            {{"evt", "userInfo"},
             {"level", level},
             {"exp", exp},
             {"honor", honor},
             {"items",
              object(
                  {{"a", object({{"id", "a"}, {"itemTplId", 11}, {"place", object({{"bag", 1}})}})},
                   {"b",
                    object({{"id", "b"}, {"itemTplId", 13}, {"place", object({{"chest", 2}})}})}})},
             {"customData", customData},
             {"mode", object({})}});
        if (userState) info["userState"] = true;
        user->onMessage(EventFactory::construct(info));
        user->setChatState(true); // the marker
        EXPECT_TRUE(network_test::runUntil([&] {
            return peer.commands().size() > before &&
                   static_cast<std::string>(commandsSent().back()["key"]) == "chatState";
        }));
        std::vector<std::string> saved;
        auto const commands = commandsSent();
        for (std::size_t i = before; i + 1 < commands.size(); ++i)
            if (static_cast<std::string>(commands[i]["cmd"]) == "storeCustomData")
                saved.push_back(static_cast<std::string>(commands[i]["key"]) + "=" +
                                static_cast<std::string>(commands[i]["val"]));
        Model::sharedInstance()->update(0);
        codes = heard.codes;
        return saved;
    }
    bool firstLoginPublished() const {
        EventData const* mode = heard.payloadOf(166);
        return mode != nullptr && getEventData<bool>(*mode, "veryFirstLogin", false);
    }
    int barEvents() const { return static_cast<int>(std::count(codes.begin(), codes.end(), 113)); }
    bool barChanged() const { return barEvents() != 0; }

    std::unique_ptr<UserVO> user;
    testing_support::HeardEvents heard{{113, 166}};
    std::vector<int> codes;
};

TEST_F(UserFirstLoginTest, ANewPlayerWithoutTheKeyGetsTheOwnedForcedItemsOnce) {
    std::vector<std::string> const saved = login(1, 0, 0, object({}));
    // 13 then 11 in key order; 12 is not owned.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], std::string("veryFirstLogin=") + kStoredFalse);
    EXPECT_EQ(saved[1].rfind("linkedArticles=", 0), 0u);
    EXPECT_TRUE(user->getVeryFirstLogin());
    EXPECT_TRUE(firstLoginPublished());
    EXPECT_EQ(user->getCells("linked"), (std::vector<int>{13, 11}));
    EXPECT_TRUE(barChanged());

    // Still no key in a second info: the flag again, but the bar is left.
    EXPECT_EQ(login(1, 0, 0, object({})),
              std::vector<std::string>{std::string("veryFirstLogin=") + kStoredFalse});
    EXPECT_TRUE(user->getVeryFirstLogin());
    EXPECT_FALSE(barChanged());
}

TEST_F(UserFirstLoginTest, TheStoredValueAndTheProgressDecide) {
    struct Case {
        char const* name;
        int level, exp, honor;
        char const* stored; // null: no key
        bool flag, rewritten;
    } const cases[] = {
        {"stored true, level 2", 2, 0, 0, kStoredTrue, false, true},
        {"stored true, new player", 1, 0, 0, kStoredTrue, true, true},
        {"stored false", 1, 0, 0, kStoredFalse, false, false},
        {"no key, some experience", 1, 5, 0, nullptr, false, true},
        {"no key, some honour", 1, 0, 3, nullptr, false, true},
        {"not Base64", 1, 0, 0, "A*==", false, false},
        {"a lone Base64 digit", 1, 0, 0, "A", false, false},
        {"no bytes", 1, 0, 0, "", false, false},
        {"a string cut short", 1, 0, 0, "Bg==", false, false},
        {"an integer", 1, 0, 0, "BAE=", false, false},
    };
    for (Case const& c : cases) {
        // A fresh player each time: the bar is placed once per player.
        user = std::make_unique<UserVO>();
        Amf custom = object({});
        if (c.stored) custom["veryFirstLogin"] = std::string(c.stored);
        std::vector<std::string> const saved = login(c.level, c.exp, c.honor, custom);
        EXPECT_EQ(user->getVeryFirstLogin(), c.flag) << c.name;
        EXPECT_EQ(firstLoginPublished(), c.flag) << c.name;
        bool const rewritten =
            !saved.empty() && saved[0] == std::string("veryFirstLogin=") + kStoredFalse;
        EXPECT_EQ(rewritten, c.rewritten) << c.name;
        EXPECT_EQ(saved.size(), (c.rewritten ? 1u : 0u) + (c.flag ? 1u : 0u)) << c.name;
        EXPECT_EQ(barChanged(), c.flag) << c.name;
    }
}

TEST_F(UserFirstLoginTest, AnItemAlreadyOnTheBarIsNotAddedTwice) {
    // The bar "linked" holds 11 already (loaded from the same info).
    std::vector<std::string> const saved =
        login(1, 0, 0, object({{"linkedArticles", entry(object({{"0", 11}}))}}));
    ASSERT_EQ(user->getCells("linked").size(), 2u) << "the stored bar did not load";
    EXPECT_EQ(user->getCells("linked"), (std::vector<int>{11, 13}));
    ASSERT_EQ(saved.size(), 2u);
    // One 113 for the loaded bar, one for the filled one.
    EXPECT_EQ(barEvents(), 2);
}

TEST_F(UserFirstLoginTest, ANewPlayerOwningNoForcedItemKeepsAnEmptyBarUnsaved) {
    World::sharedInstance().setSettings(
        Settings(object({{"forceLinkedItemTpls", object({{"0", 12}})}})));
    EXPECT_EQ(login(1, 0, 0, object({})),
              std::vector<std::string>{std::string("veryFirstLogin=") + kStoredFalse});
    EXPECT_TRUE(user->getVeryFirstLogin());
    EXPECT_TRUE(user->getCells("linked").empty());
    EXPECT_FALSE(barChanged());
}

TEST_F(UserFirstLoginTest, AWholeNewStateWithCustomDataIsNotChecked) {
    Amf const custom = object({{"chatState", std::string("Aw==")}});
    EXPECT_TRUE(login(1, 0, 0, custom, true).empty());
    EXPECT_FALSE(user->getVeryFirstLogin());
    // Without custom data it is.
    EXPECT_EQ(login(1, 0, 0, object({}), true).size(), 2u);
    EXPECT_TRUE(user->getVeryFirstLogin());
}

} // namespace
