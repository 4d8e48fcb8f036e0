// Equipment presets against a game server peer on loopback: the three
// preset commands as the peer receives them, one under way at a time, and
// the replies that end them (matched by the command's sequence number);
// the presets a full user info brings.
#include "network/GameChannelFixture.h"
#include "support/HeardEvents.h"

#include "app/bus/EventRead.h"
#include "messages/EventFactory.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/UserInfoParts.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

Preset preset(int id, std::string const& title, std::string const& place = "") {
    return Preset(object({{"id", id}, {"title", title}, {"place", place}}));
}

class UserPresetsTest : public network_test::GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        user = std::make_unique<UserVO>();
        enterGame();
        heard.drain();
    }
    void TearDown() override {
        user.reset();
        World::sharedInstance().setEnums({});
        GameChannelFixture::TearDown();
    }

    // The command the peer received last, once it has one more than `before`.
    Amf nextCommand(std::size_t before) {
        EXPECT_TRUE(network_test::runUntil([&] { return peer.commands().size() > before; }));
        return commandsSent().back();
    }
    // The server's reply to a preset command; the codes it raised.
    std::vector<int> reply(std::string const& cmd, int seq, bool status, Amf extra = Amf()) {
        Amf message = object({{"cmd", cmd}, {"seq", seq}, {"status", status}});
        if (extra.isArray())
            for (auto const& [key, value] : extra) message[key] = value;
        user->onMessage(EventFactory::constructReply(cmd, message));
        return heard.drain();
    }

    std::unique_ptr<UserVO> user;
    testing_support::HeardEvents heard{{226, 228, 229, 230, 231}};
};

TEST_F(UserPresetsTest, ANewPresetIsSavedWithoutIdAndStoredUnderTheIdTheServerGives) {
    std::size_t const before = peer.commands().size();
    ASSERT_TRUE(user->savePreset(preset(0, "Day"), false));
    Amf const command = nextCommand(before);
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "saveItemPreset");
    EXPECT_FALSE(command.isset("id"));
    EXPECT_EQ(static_cast<std::string>(command["title"]), "Day");
    EXPECT_FALSE(command.isset("place"));
    EXPECT_FALSE(command.isset("renameOnly"));
    int const seq = user->getPresetCmdSeq();
    EXPECT_EQ(static_cast<int>(command["seq"]), seq);

    // While it waits, every preset command is refused; a preset not yet
    // stored cannot be put on or removed at all.
    EXPECT_FALSE(user->savePreset(preset(0, "Night"), false));
    EXPECT_FALSE(user->equipPreset(preset(3, "Old")));
    EXPECT_FALSE(user->removePreset(preset(3, "Old")));

    // An earlier command's reply changes nothing.
    EXPECT_TRUE(reply("saveItemPreset", seq - 1, true, object({{"id", 5}})).empty());
    EXPECT_EQ(user->getPresetCmdSeq(), seq);

    EXPECT_EQ(reply("saveItemPreset", seq, true, object({{"id", 7}})), std::vector<int>{229});
    EXPECT_EQ(getEventData<int>(*heard.payloadOf(229), "id", 0), 7);
    ASSERT_EQ(user->getPresets().count(7), 1u);
    EXPECT_EQ(user->getPresets().at(7).get<"title">(), "Day");
    EXPECT_EQ(user->getPresetCmdSeq(), 0);
    // Only that one command went out.
    EXPECT_EQ(peer.commands().size(), before + 1);

    Preset const fresh = preset(0, "Fresh");
    EXPECT_FALSE(user->equipPreset(fresh));
    EXPECT_FALSE(user->removePreset(fresh));
    EXPECT_EQ(user->getPresetCmdSeq(), 0);
}

TEST_F(UserPresetsTest, ARenameSendsAllItsKeysAndARefusedSaveChangesNothing) {
    std::size_t before = peer.commands().size();
    ASSERT_TRUE(user->savePreset(preset(7, "Dusk", "bag"), true));
    Amf const command = nextCommand(before);
    EXPECT_EQ(static_cast<int>(command["id"]), 7);
    EXPECT_EQ(static_cast<std::string>(command["place"]), "bag");
    EXPECT_TRUE(static_cast<bool>(command["renameOnly"]));

    // Refused, or accepted with no id: both are a failed save.
    struct Case {
        bool status;
        int id;
    };
    for (Case const c : {Case{false, 7}, Case{true, 0}}) {
        int const seq = user->getPresetCmdSeq();
        ASSERT_NE(seq, 0);
        EXPECT_EQ(reply("saveItemPreset", seq, c.status, object({{"id", c.id}})),
                  std::vector<int>{231})
            << c.status;
        EXPECT_EQ(getEventData<std::string>(*heard.payloadOf(231), "process", ""), "save");
        EXPECT_TRUE(user->getPresets().empty());
        EXPECT_EQ(user->getPresetCmdSeq(), 0);
        // A new command may start at once.
        before = peer.commands().size();
        ASSERT_TRUE(user->savePreset(preset(7, "Dusk", "bag"), true));
        nextCommand(before);
    }
}

TEST_F(UserPresetsTest, EquipStoresTheServersPresetAndRemoveDropsIt) {
    std::size_t before = peer.commands().size();
    ASSERT_TRUE(user->equipPreset(preset(9, "Mine")));
    Amf command = nextCommand(before);
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "equipItemPreset");
    EXPECT_EQ(static_cast<int>(command["id"]), 9);
    // A second equip before the reply.
    EXPECT_FALSE(user->equipPreset(preset(9, "Mine")));

    Amf const server = object({{"id", 9}, {"title", "Server's"}});
    EXPECT_EQ(reply("equipItemPreset", user->getPresetCmdSeq(), true, object({{"preset", server}})),
              std::vector<int>{230});
    EXPECT_EQ(getEventData<int>(*heard.payloadOf(230), "id", 0), 9);
    EXPECT_EQ(user->getPresets().at(9).get<"title">(), "Server's");

    before = peer.commands().size();
    ASSERT_TRUE(user->removePreset(preset(9, "Mine")));
    command = nextCommand(before);
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "removeItemPreset");
    EXPECT_EQ(static_cast<int>(command["id"]), 9);
    EXPECT_EQ(reply("removeItemPreset", user->getPresetCmdSeq(), true), std::vector<int>{228});
    EXPECT_EQ(getEventData<int>(*heard.payloadOf(228), "id", 0), 9);
    EXPECT_TRUE(user->getPresets().empty());

    // Removing one no longer held still ends the command with 228.
    ASSERT_TRUE(user->removePreset(preset(4, "Gone")));
    EXPECT_EQ(reply("removeItemPreset", user->getPresetCmdSeq(), true), std::vector<int>{228});

    // Refusals name their command.
    for (std::string const process : {"equip", "remove"}) {
        bool const sent = process == "equip" ? user->equipPreset(preset(9, "Mine"))
                                             : user->removePreset(preset(9, "Mine"));
        ASSERT_TRUE(sent);
        EXPECT_EQ(reply(process + "ItemPreset", user->getPresetCmdSeq(), false),
                  std::vector<int>{231});
        EXPECT_EQ(getEventData<std::string>(*heard.payloadOf(231), "process", ""), process);
        EXPECT_EQ(user->getPresetCmdSeq(), 0);
    }
}

TEST_F(UserPresetsTest, ACommandTheSessionRefusesLeavesNothingWaiting) {
    World::sharedInstance().setEnums(
        AmfMap<AmfMap<int>>(object({{"punishmentType", object({{"prison", 3}})}})));
    user->setPunishments(
        AmfLongMap<PunishmentTpl>(object({{"8", object({{"id", 8}, {"type", 3}})}})));
    std::size_t const before = peer.commands().size();
    EXPECT_FALSE(user->equipPreset(preset(9, "Mine")));
    EXPECT_EQ(user->getPresetCmdSeq(), 0);

    // Out of prison the next command goes at once.
    user->setPunishments({});
    EXPECT_TRUE(user->equipPreset(preset(9, "Mine")));
    EXPECT_EQ(static_cast<std::string>(nextCommand(before)["cmd"]), "equipItemPreset");
    EXPECT_EQ(peer.commands().size(), before + 1);
}

TEST_F(UserPresetsTest, TheUserInfoBringsThePresetsByTheirOwnIdAndAResetForgetsThem) {
    user->onMessage(EventFactory::construct(
        object({{"evt", "userInfo"},
                {"itemPresets", object({{"0", object({{"id", 4}, {"title", "a"}})},
                                        {"1", object({{"id", 2}, {"title", "b"}})},
                                        {"2", object({{"id", 4}, {"title", "c"}})}})}})));
    std::vector<int> const codes = heard.drain();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 226), 1);
    ASSERT_EQ(user->getPresets().size(), 2u);
    EXPECT_EQ(user->getPresets().at(4).get<"title">(), "c");
    EXPECT_EQ(user->getPresets().at(2).get<"title">(), "b");

    ASSERT_TRUE(user->equipPreset(preset(4, "c")));
    int const seq = user->getPresetCmdSeq();
    user->reset("init");
    EXPECT_TRUE(user->getPresets().empty());
    EXPECT_EQ(user->getPresetCmdSeq(), 0);
    // The late reply of the forgotten command is not taken.
    EXPECT_TRUE(
        reply("equipItemPreset", seq, true, object({{"preset", object({{"id", 4}})}})).empty());
    EXPECT_TRUE(user->getPresets().empty());
}

} // namespace
