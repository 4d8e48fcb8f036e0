// Other players as the client sees them: the running action, the full public
// record (collections, looks from "outward" or the bot template, the mount
// from the buffs), its reply, the heal info reply; and the look set built
// from looks data.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/Look.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/SocialReplies.h"
#include "templates/BotTpl.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// The title decides whether an action runs: its key must be present, but its value may be null,
// which gives an active action with an empty title. Without a title the finish time stays 0, even
// when 50 was sent, while the interrupt flag is read either way. A bare string "title" is no
// object and gives an inactive action.
TEST(ActionTest, ActiveOnlyWithATitle) {
    struct Case {
        Amf in;
        bool active;
        std::string title;
        double finish;
        bool interrupt;
    } const cases[] = {
        {object({{"finishTime", 50.0}}), false, "", 0.0, false},
        {object({{"title", "Dig"}}), true, "Dig", 0.0, false},
        {object({{"title", "Dig"}, {"finishTime", 50.0}, {"userInterrupt", true}}), true, "Dig",
         50.0, true},
        {object({{"userInterrupt", 1}}), false, "", 0.0, true},
        {object({{"title", null()}, {"finishTime", "12"}}), true, "", 12.0, false},
        {Amf("title"), false, "", 0.0, false},
    };
    for (auto const& c : cases) {
        Action action(c.in);
        EXPECT_EQ(action.getActive(), c.active) << c.in.dump();
        EXPECT_EQ(action.getTitle(), c.title) << c.in.dump();
        EXPECT_DOUBLE_EQ(action.getFinishTime(), c.finish) << c.in.dump();
        EXPECT_EQ(action.getUserInterrupt(), c.interrupt) << c.in.dump();
    }
    // A default action behaves like one built without a title.
    EXPECT_FALSE(Action().getActive());
}

// The tests below read templates through the shared World, so the fixture fills its tables before
// each test and empties them afterwards. The ids are picked to cover a hit, a miss and a tie.
class FullPubDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        World& world = World::sharedInstance();
        AmfLongMap<ItemTpl> tpls;
        // Template 20 exists but has mount 0, which counts as no mount. That is a different case
        // from an id with no template at all, such as 99.
        tpls.emplace(20, ItemTpl(object({{"id", 20}, {"mountId", 0}})));
        tpls.emplace(21, ItemTpl(object({{"id", 21}, {"mountId", 301}})));
        tpls.emplace(22, ItemTpl(object({{"id", 22}, {"mountId", 302}})));
        world.setItemTpls(std::move(tpls));
        AmfLongMap<BotTpl> bots;
        // Bot 8 differs from the players below in gender, hair color and looks, so a test can tell
        // which source a value came from. The hair color is a string here and is expected back as
        // the number 77.
        bots.emplace(
            8, BotTpl(object({{"gender", 2}, {"hairColor", "77"}, {"looks", dense({Amf(40)})}})));
        world.setBotTpls(std::move(bots));
        AmfLongMap<Look> looks;
        // Fills the local map by reference, so every call has to come before the map is moved into
        // the World.
        auto look = [&](int id, int group, bool skin, int ring = 0) {
            looks.emplace(id, Look(object({{"id", id},
                                           {"lookGroupId", group},
                                           {"skin", skin},
                                           {"rebornRingIndex", ring}})));
        };
        look(40, 1, false);
        look(41, 2, false, 4);
        look(42, 1, true);
        look(43, 9, false); // a group without a template
        look(44, 3, false, 6);
        world.setLooks(std::move(looks));
        AmfLongMap<LookGroup> groups;
        // Groups 1 and 3 share layer 5, so their looks tie and only the list order can separate
        // them. Group 2 lies on the lower layer 1.
        groups.emplace(1, LookGroup(object({{"layer", 5}})));
        groups.emplace(2, LookGroup(object({{"layer", 1}})));
        groups.emplace(3, LookGroup(object({{"layer", 5}})));
        world.setLookGroups(std::move(groups));
    }
    // The World outlives the test, so templates left in it would leak into later tests that expect
    // none.
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setItemTpls(AmfLongMap<ItemTpl>());
        world.setBotTpls(AmfLongMap<BotTpl>());
        world.setLooks(AmfLongMap<Look>());
        world.setLookGroups(AmfLongMap<LookGroup>());
    }

    // Builds the keyed form in which buffs are sent. Keys are strings, and a repeated key would
    // overwrite the earlier row.
    static Amf buffs(std::initializer_list<std::pair<char const*, int>> rows) {
        core::Amf::Map keyed;
        for (auto const& [key, tplId] : rows) keyed[key] = object({{"itemTplId", tplId}});
        return Amf(keyed);
    }
    // Reduces the sorted look set to ids, so that the drawing order can be compared with a plain
    // list.
    static std::list<int> drawn(UserLooks const& looks) {
        std::list<int> ids;
        for (Look const& look : looks.getLookVOSet()) ids.push_back(look.get<0>());
        return ids;
    }
};

// The first row lists key "5" before key "2", yet "2" wins and gives mount 301: the key decides,
// not the order of writing. When no buff leads to a mount, or buffs is no object, the result is 0.
TEST_F(FullPubDataTest, MountFromTheFirstBuffInKeyOrderWithAMount) {
    struct Case {
        Amf buffs;
        int mount;
    } const cases[] = {
        {buffs({{"5", 22}, {"2", 21}}), 301},
        {buffs({{"1", 20}, {"3", 22}}), 302}, // a template without a mount goes on
        {buffs({{"1", 99}, {"2", 22}}), 302}, // so does a missing template
        {buffs({{"1", 20}}), 0},
        {Amf("none"), 0},
    };
    for (auto const& c : cases)
        EXPECT_EQ(UserFullPubData(object({{"buffs", c.buffs}})).getMountTplId(), c.mount)
            << c.buffs.dump();
}

TEST_F(FullPubDataTest, CollectionsAlwaysPresent) {
    UserFullPubData full(object({{"nick", "n"}}));
    // Field 28 holds the collections. The full record stores it even when the message has none, so
    // a reader finds an empty map, while a plain BaseUser leaves the field out.
    EXPECT_NE(full.find(28), full.end());
    EXPECT_TRUE(full.getCollections().empty());
    BaseUser plain(object({{"nick", "n"}}));
    EXPECT_EQ(plain.find(28), plain.end());
    // The string key "3" becomes the int key 3.
    EXPECT_EQ(UserFullPubData(object({{"collections", object({{"3", 1}})}})).getCollections().at(3),
              1);
}

TEST_F(FullPubDataTest, LooksFromOutwardOrFromTheBot) {
    // The looks are deliberately not in ascending order: the list must come back as sent, 41
    // before 40.
    Amf outward = object({{"hairColor", 3}, {"looks", dense({Amf(41), Amf(40)})}});
    UserFullPubData player(object({{"gender", 1}, {"outward", outward}}));
    EXPECT_EQ(player.getLooks().getHairColor(), 3);
    EXPECT_EQ(player.getLooks().getLooks(), (std::list<int>{41, 40}));
    // The raw outward value is not kept once the looks have been built from it.
    EXPECT_TRUE(player.getOutward().isUndef());
    EXPECT_EQ(player.getBotTplId(), 0);

    // A known bot template wins over the message: gender 2 replaces the sent 1, and hair 77 and
    // look 40 replace everything in outward.
    UserFullPubData bot(object({{"gender", 1}, {"outward", outward}, {"botTplId", 8}}));
    EXPECT_EQ(bot.getBotTplId(), 8);
    EXPECT_EQ(bot.getGender(), 2);
    EXPECT_EQ(bot.getLooks().getHairColor(), 77);
    EXPECT_EQ(bot.getLooks().getLooks(), (std::list<int>{40}));

    // Id 9 has no template. The id is still kept, but gender and looks fall back to what the
    // message sent.
    UserFullPubData unknown(object({{"gender", 1}, {"outward", outward}, {"botTplId", 9}}));
    EXPECT_EQ(unknown.getBotTplId(), 9);
    EXPECT_EQ(unknown.getGender(), 1);
    EXPECT_EQ(unknown.getLooks().getHairColor(), 3);
}

TEST_F(FullPubDataTest, LooksDrawSkinsFirstThenByLayer) {
    UserLooks looks(object(
        {{"looks", object({{"2", 44}, {"1", 43}, {"0", 40}, {"3", 41}, {"4", 42}, {"5", 99}})}}));
    // The worn list follows the keys "0" to "5", not the order in the message. It also keeps 99,
    // which has no look template and therefore drops out of the drawn set below.
    EXPECT_EQ(looks.getLooks(), (std::list<int>{40, 43, 44, 41, 42, 99}));
    // Skin 42; then layer 1 (41), layer 5 in list order (40, 44); unknown group last.
    EXPECT_EQ(drawn(looks), (std::list<int>{42, 41, 40, 44, 43}));
    // "Last" refers to the worn list, where 44 (ring 6) comes before 41 (ring 4), so the answer is
    // 4. Going by the drawing order, 44 comes after 41 and would give 6.
    EXPECT_EQ(looks.getRingIndex(), 4); // the last worn look with a ring index
}

TEST_F(FullPubDataTest, LooksOfUnknownGroupsGoAfterTheKnownOnes) {
    // 42 skin, 41 layer 1, 40 layer 5, 43 a group without a template.
    auto const& looks = World::sharedInstance().getLooks();
    // Most pairs are checked both ways round, because a sort needs a strict order: if a goes
    // before b, b must not go before a, and a look never goes before itself.
    struct Case {
        int a, b;
        bool before;
    } const cases[] = {
        {42, 43, true},  {43, 42, false}, // skins first
        {40, 43, true},  {43, 40, false}, // a known group before an unknown one
        {41, 40, true},  {40, 41, false}, // by layer
        {43, 43, false},                  // unknown groups keep their list order
    };
    for (Case const& c : cases)
        EXPECT_EQ(UserLooks::looksSortFunc(looks.at(c.a), looks.at(c.b)), c.before)
            << c.a << " before " << c.b;
}

TEST_F(FullPubDataTest, ReplyHoldsTheSameRecord) {
    Amf message = object({{"nick", "n"},
                          {"honor", 5},
                          {"items", object({{"a", object({{"itemTplId", 20}})}})},
                          {"married", object({{"nick", "w"}})},
                          {"dragon", object({{"nick", "d"}})},
                          {"buffs", buffs({{"1", 21}})}});
    // The reply class is chosen by the request name. The cast to a reference below throws if
    // another class comes back, which fails the test.
    auto reply = EventFactory::constructReply("getUserFullPubData", message);
    auto const& held = dynamic_cast<UserFullPubDataReply const&>(*reply).getUser();
    // Built from the same message, to show that the reply adds and loses nothing compared with the
    // record alone.
    UserFullPubData direct(message);
    EXPECT_EQ(held.getNick(), direct.getNick());
    EXPECT_EQ(held.getHonor(), 5);
    EXPECT_EQ(held.getItems().at("a").getItemTplId(), 20);
    EXPECT_EQ(held.getMarried().getNick(), "w");
    // The dragon is a field map with optional fields: field 0 carries the nick, and field 1, for
    // which nothing was sent, reads as unset.
    EXPECT_EQ(held.getDragon().get<0>().value_or(""), "d");
    EXPECT_FALSE(held.getDragon().get<1>());
    EXPECT_EQ(held.getMountTplId(), direct.getMountTplId());
    // The comparison above would also pass if both mounts were 0, so the value from template 21 is
    // checked as well.
    EXPECT_EQ(held.getMountTplId(), 301);
}

TEST(PlayerRepliesTest, HealInfoAndPubData) {
    // The injuries come as a dense array, so the first one is found under key 0.
    auto heal = EventFactory::constructReply(
        "healInfo", object({{"injuries", dense({object({{"injuryId", 3}})})}, {"healMult", 2}}));
    auto const& info = dynamic_cast<HealInfoReply const&>(*heal);
    EXPECT_EQ(info.getInjuries().at(0).getInjuryId(), 3);
    EXPECT_EQ(info.getHealMult(), 2);
    // A default reply has rank 0, so it can be read before any answer has arrived.
    EXPECT_EQ(HealInfoReply().getHealRank(), 0);

    auto pub = EventFactory::constructReply("getUserPubData", object({{"nick", "p"}}));
    EXPECT_EQ(dynamic_cast<UserPubDataReply const&>(*pub).getUser().getNick(), "p");
}

} // namespace
