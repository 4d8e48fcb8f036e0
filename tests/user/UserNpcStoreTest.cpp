// NPC store purchases against a game peer on loopback: what "processStore"
// carries, the refusals (money, restricted lines, used-up limits) with their
// alerts and nothing sent, the confirmation, the server's reply counted
// against the groups, replies of no purchase passed on, and a command that
// could not be sent leaving nothing pending.
#include "network/GameChannelFixture.h"

#include "app/bus/EventRead.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Utils.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/SkillRecords.h"
#include "messages/records/UserInfoRecords.h"
#include "network/commands/GameCommands.h"
#include "support/RecordingScreen.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

using AlertLog = testing_support::RecordingScreen;

// Stands in for a fight under way: in a fight, with preparation finished, and no item or ammo
// counted as used. Installed through Bag::setBattles, it makes a belt purchase go out without its
// belt keys.
class FightingBattles : public Bag::Battles {
public:
    bool inFight() const override { return true; }
    bool getPrepareFinish() const override { return true; }
    int itemUsedCountByTplId(int) const override { return 0; }
    bool getTrueAmmo() const override { return false; }
    int getAmmoItemUsedCnt(int) const override { return 0; }
};

// Builds a store row with workable defaults. The template id follows from the offer id, so
// offer(1) sells template 101, offer(2) the morok 102 and offer(4) the pack 104; an id must be
// picked with the templates of SetUp in mind.
NpcItem offer(int id, int price, int moneyType, Amf extra = object({})) {
    Amf row = object({{"id", id},
                      {"npcId", 4},
                      {"itemTplId", 100 + id},
                      {"price", price},
                      {"moneyType", moneyType},
                      {"npcItemGroupId", 7}});
    // The extra keys are written last, so they can replace a default as well as add a field:
    // {"npcItemGroupId", 8} moves the offer out of group 7.
    for (auto const& [key, value] : extra) row[key] = value;
    return NpcItem(row);
}

class UserNpcStoreTest : public network_test::GameChannelFixture {
protected:
    // Templates, groups and the recording screen are in place before the player is made. Group 7
    // allows 5 purchases and group 8 allows 1; templates 101 and 102 weigh 3, 103 names 104 as its
    // pack, and badge 3 is paid with item 300.
    void SetUp() override {
        GameChannelFixture::SetUp();
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
        world.setNpcItemGroups(
            AmfLongMap<NpcItemGroup>(object({{"7", object({{"id", 7}, {"maxCnt", 5}})},
                                             {"8", object({{"id", 8}, {"maxCnt", 1}})}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(
            object({{"101", object({{"id", 101}, {"weight", 3}})},
                    {"102", object({{"id", 102}, {"weight", 3}, {"morok", true}})},
                    {"103", object({{"id", 103}, {"packItemTplId", 104}})},
                    {"300", object({{"id", 300}})}})));
        world.setBadges(
            AmfLongMap<Badge>(object({{"3", object({{"id", 3}, {"itemTplId", 300}})}})));
        // The installed screen is kept so that TearDown can put it back; otherwise later tests
        // would go on writing to this test's recorder.
        previousScreen = ScreenPort::current();
        ScreenPort::install(screen);
        user = std::make_unique<UserVO>();
        setMoney(100, 10);
    }
    void TearDown() override {
        user.reset();
        // A failed ASSERT leaves a test at once, perhaps while the fight is still installed, so
        // the static is cleared here as well as in the test body.
        Bag::setBattles(nullptr);
        ScreenPort::install(previousScreen);
        World& world = World::sharedInstance();
        // The offers' conditions are asked of the world's own player, which
        // that makes, and the offer index is built: both go with the world's
        // reset, or the player would go on hearing the bus in later tests.
        world.reset();
        world.setEnums({});
        world.setNpcItemGroups({});
        world.setItemTpls({});
        world.setBadges({});
        world.setNpcItems({});
        world.setSettings(Settings());
        GameChannelFixture::TearDown();
    }
    // Replaces both balances at once. Keys "1" and "2" are the game and real values of the
    // moneyType enum set in SetUp, the same numbers the offers carry.
    void setMoney(int game, int real) { user->setMoney(Money(object({{"1", game}, {"2", real}}))); }
    // The commands the peer received after the enter.
    std::vector<Amf> purchases() {
        // Runs a frame before reading the log. The test must have called enterGame first: the
        // first command is skipped unconditionally, and an empty log would have nothing to skip.
        network_test::frame();
        std::vector<Amf> all = commandsSent();
        return {all.begin() + 1, all.end()};
    }
    // Waits until the peer has `count` purchases.
    std::vector<Amf> awaitPurchases(std::size_t count) {
        // The extra one is the enter command. The wait's result is not checked here, so a wait
        // that runs out shows up in the caller's check of the size. More commands than asked for
        // are returned too, which lets that check catch a surplus purchase.
        network_test::runUntil([&] { return peer.commands().size() >= count + 1; });
        return purchases();
    }
    // Hands the reply straight to the player instead of sending it through the peer, so its
    // effects on counts and alerts can be checked on the next line. The sequence number is what
    // ties it to a purchase; extra carries parts such as npcItemGroups.
    void reply(int seq, bool status, Amf extra = object({})) {
        Amf message = object({{"cmd", "processStore"}, {"seq", seq}, {"status", status}});
        for (auto const& [key, value] : extra) message[key] = value;
        user->onMessage(std::make_shared<ProcessStoreReply>(message));
    }
    // Events wait in the model until its update, so this drops what was heard before, delivers
    // what is queued and returns the events of one code. Queued events of the other code are
    // delivered by the same call and are lost to a later one, so a test needing both codes must
    // raise them in separate rounds.
    std::vector<EventData> raised(int code) {
        heard.received.clear();
        Model::sharedInstance()->update(0);
        return heard.of(static_cast<Evt>(code));
    }

    std::shared_ptr<AlertLog> screen = std::make_shared<AlertLog>();
    std::shared_ptr<ScreenPort> previousScreen;
    std::unique_ptr<UserVO> user;
    // Listens to the two codes a store reply can raise here: 121 for a line of a known purchase,
    // 122 for a reply that matches no pending one.
    network_test::Recorder heard{*Model::sharedInstance(),
                                 {static_cast<Evt>(121), static_cast<Evt>(122)}};
};

TEST_F(UserNpcStoreTest, MoneyEnoughSendsOnePurchaseShortShowsTheBank) {
    enterGame();
    NpcItem const game = offer(1, 50, 1, object({{"key", "k1"}}));
    NpcItem const real = offer(2, 5, 2);
    // Each row sets its own balance, so an earlier purchase cannot affect a later row. The pairs
    // sit on the edge: 2 x 50 is covered by 100 but not by 99, and 2 x 5 by 10 but not by 9. A
    // count of 0 costs nothing and is still sent with a real balance of 0.
    struct Case {
        int money, real, count;
        NpcItem const* item;
        bool sent;
    } const cases[] = {
        {100, 10, 2, &game, true},
        {99, 10, 2, &game, false},
        {100, 10, 2, &real, true},
        {100, 9, 2, &real, false},
        {100, 0, 0, &real, true},
        // 2^31 / 50 of them would wrap a 32-bit total into a negative one.
        {100, 10, 42949673, &game, false},
    };
    std::size_t sent = 0;
    for (Case const& c : cases) {
        setMoney(c.money, c.real);
        screen->alerts.clear();
        EXPECT_EQ(user->buyNpcItem(*c.item, c.count, ""), c.sent) << c.money << " " << c.count;
        if (c.sent) {
            ++sent;
            EXPECT_TRUE(screen->alerts.empty());
            continue;
        }
        ASSERT_EQ(screen->alerts.size(), 1u);
        AlertLog::Alert const& alert = screen->alerts.front();
        EXPECT_EQ(alert.title, "Сообщение");
        EXPECT_EQ(alert.text, "Недостаточно денег для покупки предмета. Воспользуйтесь банком для "
                              "пополнения своего счета.");
        ASSERT_EQ(alert.buttons.size(), 1u);
        EXPECT_EQ(alert.buttons.front().getTitle(), "Банк");
        EXPECT_EQ(alert.buttons.front().getColor(), "Green");
        EXPECT_EQ(alert.buttons.front().getTag(), -63);
    }
    // Three rows are expected to send, so a command that slipped out of a refused row would make
    // the size differ.
    std::vector<Amf> const commands = awaitPurchases(sent);
    ASSERT_EQ(commands.size(), sent);
    Amf const& first = commands[0];
    EXPECT_EQ(static_cast<std::string>(first["cmd"]), "processStore");
    EXPECT_EQ(static_cast<int>(first["npcId"]), 4);
    EXPECT_EQ(static_cast<int>(first["npcItems"][0]["npcItemId"]), 1);
    EXPECT_EQ(static_cast<std::string>(first["npcItems"][0]["key"]), "k1");
    EXPECT_EQ(static_cast<int>(first["npcItems"][0]["cnt"]), 2);
    EXPECT_FALSE(first.isset("toBeltPlace"));
    // The second command comes from the real-money offer, which has no key; the field is then left
    // out of the line, not sent empty.
    EXPECT_FALSE(commands[1]["npcItems"][0].isset("key"));
}

TEST_F(UserNpcStoreTest, ARestrictedLineShowsItsTextAndNothingIsSent) {
    enterGame();
    NpcItem const plain = offer(1, 1, 1);
    NpcItem const restricted = offer(2, 1, 1, object({{"restricted", "Только для клана"}}));
    // One restricted line refuses the whole purchase: the plain line beside it is not sent on its
    // own.
    EXPECT_FALSE(user->buyNpcItems({{&plain, 1}, {&restricted, 1}}, "", ""));
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Покупка");
    EXPECT_EQ(screen->alerts[0].text, "Только для клана");
    EXPECT_TRUE(screen->alerts[0].buttons.empty());
    // The next purchase is the first the peer sees.
    EXPECT_TRUE(user->buyNpcItem(plain, 3, ""));
    std::vector<Amf> const commands = awaitPurchases(1);
    ASSERT_EQ(commands.size(), 1u);
    // The count tells the two attempts apart: 3 belongs to the second purchase, whereas a leaked
    // first one would show 1.
    EXPECT_EQ(static_cast<int>(commands[0]["npcItems"][0]["cnt"]), 3);
}

TEST_F(UserNpcStoreTest, AReplyCountsTheLinesAgainstTheirGroupOnce) {
    enterGame();
    NpcItem const one = offer(1, 1, 1);
    NpcItem const two = offer(2, 1, 1);
    // The number is read just before the purchase because the command takes the next one. Another
    // command sent in between would use it up, and the reply built from it would no longer match.
    int const seq = Morvik::Network::Default::getSeq();
    ASSERT_TRUE(user->buyNpcItems({{&one, 1}, {&two, 2}}, "", ""));
    reply(seq, true);
    // Both offers are in group 7, so asking through either gives the shared total: 1 + 2 = 3. The
    // maximum returned next is what remains of the limit, 5 - 3 = 2.
    EXPECT_EQ(user->getNpcItemGroupsCount(one), 3);
    EXPECT_EQ(user->getNpcItemMaxCount(one), 2);
    std::vector<EventData> const lines = raised(121);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(getEventData<int>(lines[0], "npcItemId", 0), 1);
    EXPECT_EQ(getEventData<int>(lines[0], "count", 0), 1);
    EXPECT_EQ(getEventData<int>(lines[1], "npcItemId", 0), 2);
    EXPECT_EQ(getEventData<int>(lines[1], "count", 0), 2);
    EXPECT_TRUE(getEventData<bool>(lines[1], "result", false));

    // The same reply again, and one for nobody, go on as 122.
    reply(seq, true, object({{"npcItems", object({{"1", object({{"id", 1}})}})}}));
    reply(seq + 9, false);
    // Still 3: the first reply ended the purchase, so its repeat finds nothing pending and cannot
    // count the lines again.
    EXPECT_EQ(user->getNpcItemGroupsCount(one), 3);
    std::vector<EventData> const strays = raised(122);
    ASSERT_EQ(strays.size(), 2u);
    EXPECT_EQ(getEventData<int>(strays[0], "seq", 0), seq);
    EXPECT_EQ(getEventData<AmfLongMap<NpcItem>>(strays[0], "items", {}).size(), 1u);
    EXPECT_EQ(getEventData<int>(strays[1], "seq", 0), seq + 9);

    // A refused purchase counts nothing; the server's group counts win.
    int const refused = Morvik::Network::Default::getSeq();
    ASSERT_TRUE(user->buyNpcItem(one, 1, ""));
    reply(refused, false, object({{"npcItemGroups", object({{"7", 4}})}}));
    // A refusal raises no line events, yet the group counts in the reply are taken over, moving
    // group 7 from 3 to 4.
    EXPECT_TRUE(raised(121).empty());
    EXPECT_EQ(user->getNpcItemGroupsCount(one), 4);
}

TEST_F(UserNpcStoreTest, AUsedUpLimitRefusesWithTheTimeLeft) {
    enterGame();
    NpcItem const limited = offer(1, 1, 1, object({{"npcItemGroupId", 8}}));
    NpcItem const unknownGroup = offer(2, 1, 1, object({{"npcItemGroupId", 99}}));
    // A group the world does not know has no limit, reported as -1. That differs from 0, which
    // means used up, so the purchase below goes through.
    EXPECT_EQ(user->getNpcItemMaxCount(unknownGroup), -1);
    EXPECT_TRUE(user->buyNpcItem(unknownGroup, 1, ""));

    // Group 8 allows 1, so a count of 1 leaves 0. With no expiration known for the group, the
    // alert can give only the general "later" text.
    user->setNpcItemGroupsCount(limited, 1);
    EXPECT_FALSE(user->buyNpcItem(limited, 1, ""));
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Внимание");
    EXPECT_EQ(screen->alerts[0].text,
              "Предмет временно недоступен. Вы сможете приобрести его позже.");

    // The expiration is a point in server time in seconds, not a duration; the time left is its
    // distance from now, here about an hour.
    double const now = Morvik::Network::Default::getTime();
    UserInfo info(object({{"npcItemGroupsExpiration", object({{"8", now + 3600}})}}));
    user->onServerMessageEventUserInfo(std::make_shared<UserInfo>(info));
    // Set again after the user info, so the limit is used up whatever the info did to the counts.
    user->setNpcItemGroupsCount(limited, 1);
    EXPECT_FALSE(user->buyNpcItem(limited, 1, ""));
    ASSERT_EQ(screen->alerts.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The time that follows depends on the clock and is not compared.
    EXPECT_EQ(screen->alerts[1].text.rfind(
                  "Предмет временно недоступен. Вы сможете приобрести его через ", 0),
              0u)
        << screen->alerts[1].text;

    // Bought past the limit: only exactly 0 left refuses.
    user->setNpcItemGroupsCount(limited, 2);
    EXPECT_TRUE(user->buyNpcItem(limited, 1, ""));
    // The two are the unknown-group purchase and the last one, made with 1 - 2 = -1 left; the two
    // refusals between them sent nothing.
    EXPECT_EQ(awaitPurchases(2).size(), 2u);
}

TEST_F(UserNpcStoreTest, AConfirmationSendsOnlyOnYes) {
    enterGame();
    NpcItem const item = offer(1, 10, 1);
    // True here means the question was asked, not that anything was sent; the command waits for
    // the button's handler.
    EXPECT_TRUE(user->buyNpcItems({{&item, 1}}, "Купить?", ""));
    ASSERT_EQ(screen->alerts.size(), 1u);
    AlertLog::Alert const ask = screen->alerts[0];
    EXPECT_EQ(ask.title, "Внимание");
    EXPECT_EQ(ask.text, "Купить?");
    ASSERT_EQ(ask.buttons.size(), 2u);
    EXPECT_EQ(ask.buttons.front().getTitle(), "Да");
    EXPECT_EQ(ask.buttons.front().getColor(), "Green");
    EXPECT_EQ(ask.buttons.back().getTitle(), "Нет");
    EXPECT_EQ(ask.buttons.back().getColor(), "Red");
    // The refusing button has no handler, so there is nothing to call when it is pressed.
    EXPECT_FALSE(ask.buttons.back().getOnPress());
    EXPECT_TRUE(purchases().empty());
    ask.buttons.front().getOnPress()();
    EXPECT_EQ(awaitPurchases(1).size(), 1u);
    // Pressed after the player was replaced: nothing.
    user = std::make_unique<UserVO>();
    // The copied alert keeps the handler alive after its player is destroyed, so the handler has
    // to notice that the player is gone. The count staying at 1 shows it neither sent for the old
    // player nor for the new one.
    ask.buttons.front().getOnPress()();
    EXPECT_EQ(purchases().size(), 1u);
}

TEST_F(UserNpcStoreTest, BeltGoodsGoToNoBeltInAFightAndWarnWhenTheyDoNotFit) {
    enterGame();
    NpcItem const potion = offer(1, 1, 1);
    NpcItem const morok = offer(2, 1, 1);
    // Free room is compared with the template's weight: the potion's 3 is too much for a belt of
    // 2, while the morok's 3 just fits a belt of 3.
    user->setSkills(AmfMap<double>(object({{"beltSize", 2}, {"moroksBeltSize", 3}})));
    int const beltSeq = Morvik::Network::Default::getSeq();
    ASSERT_TRUE(user->buyNpcItem(potion, 1, "belt"));
    Bag::setBattles(std::make_shared<FightingBattles>());
    int const fightSeq = Morvik::Network::Default::getSeq();
    ASSERT_TRUE(user->buyNpcItem(potion, 1, "belt"));
    Bag::setBattles(nullptr);
    int const morokSeq = Morvik::Network::Default::getSeq();
    ASSERT_TRUE(user->buyNpcItem(morok, 1, "moroksBelt"));

    std::vector<Amf> const commands = awaitPurchases(3);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["toBeltPlace"]), "belt");
    EXPECT_EQ(static_cast<int>(commands[0]["toBeltItemTplId"]), 101);
    EXPECT_FALSE(commands[1].isset("toBeltPlace"));
    EXPECT_FALSE(commands[1].isset("toBeltItemTplId"));

    // Only the last belt purchase is watched; 3 fits 3 - 0 of the morok belt.
    reply(beltSeq, true);
    reply(fightSeq, true);
    reply(morokSeq, true);
    // The potion of the first reply would not fit its belt, but the later morok purchase has taken
    // over the watch, so no warning comes for it.
    EXPECT_TRUE(screen->alerts.empty());

    // A failed reply still warns: weight 3 does not fit 2.
    int const again = Morvik::Network::Default::getSeq();
    ASSERT_TRUE(user->buyNpcItem(potion, 1, "belt"));
    reply(again, false);
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text,
              "Недостаточно места в поясе. Купленные предметы отправлены в рюкзак.");
    ASSERT_EQ(screen->alerts[0].buttons.size(), 1u);
    EXPECT_EQ(screen->alerts[0].buttons.front().getTitle(), "Закрыть");
    // The morok belt with one item of weight 3 in it: 3 - 3 < 3.
    user->getBag().setItems(AmfMap<ItemData>(object(
        {{"m1",
          object({{"id", "m1"}, {"itemTplId", 101}, {"place", object({{"moroksBelt", 1}})}})}})));
    int const heavy = Morvik::Network::Default::getSeq();
    ASSERT_TRUE(user->buyNpcItem(morok, 1, "moroksBelt"));
    reply(heavy, true);
    ASSERT_EQ(screen->alerts.size(), 2u);
    EXPECT_EQ(screen->alerts[1].text,
              "Недостаточно места в фиоларе. Купленные предметы отправлены в рюкзак.");
}

TEST_F(UserNpcStoreTest, APackBoughtForTheBeltGoesToTheCellOfItsContent) {
    enterGame();
    // Template 103 comes in the pack 104 and has a cell on the belt.
    user->addToBelt(103, "belt");
    NpcItem const pack = offer(4, 1, 1);
    NpcItem const potion = offer(1, 1, 1);
    ASSERT_TRUE(user->buyNpcItem(pack, 1, "belt"));
    ASSERT_TRUE(user->buyNpcItem(potion, 1, "belt"));
    std::vector<Amf> commands;
    // awaitPurchases counts whatever follows the enter, but a belt change came first in this test,
    // so commands are picked by name. The list is rebuilt on each pass, or the same commands would
    // be added again.
    network_test::runUntil([&] {
        commands.clear();
        for (Amf const& command : commandsSent())
            if (static_cast<std::string>(command["cmd"]) == "processStore")
                commands.push_back(command);
        return commands.size() >= 2;
    });
    ASSERT_EQ(commands.size(), 2u);
    // The offer sells pack 104, but the cell is held by its content 103, so 103 is the id sent.
    // Potion 101 is no pack and keeps its own id.
    EXPECT_EQ(static_cast<int>(commands[0]["toBeltItemTplId"]), 103);
    EXPECT_EQ(static_cast<int>(commands[1]["toBeltItemTplId"]), 101);
}

TEST_F(UserNpcStoreTest, ABadgeCurrencyShortComesBeforeMoneyShort) {
    enterGame();
    user->getBag().setItems(AmfMap<ItemData>(object(
        {{"c1", object({{"id", "c1"}, {"itemTplId", 300}, {"place", object({{"bag", 4}})}})}})));
    NpcItem const paidInBadges = offer(1, 2, 5, object({{"badge", 3}}));
    NpcItem const dear = offer(2, 1000, 1);
    // Both lines are unaffordable: 3 x 2 = 6 badge items against 4 held, and 1000 game money
    // against 100. A single alert appears, for the badge currency and without the bank button.
    EXPECT_FALSE(user->buyNpcItems({{&paidInBadges, 3}, {&dear, 1}}, "", ""));
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Сообщение");
    EXPECT_EQ(screen->alerts[0].text,
              "Требуемой валюты {item 300} не хватает для совершения покупки");
    EXPECT_TRUE(screen->alerts[0].buttons.empty());
    // 2 x 2 of the 4 held.
    EXPECT_TRUE(user->buyNpcItem(paidInBadges, 2, ""));
    std::vector<Amf> const commands = awaitPurchases(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<int>(commands[0]["npcItems"][0]["cnt"]), 2);
}

TEST_F(UserNpcStoreTest, APackOfferIsProposedOnlyWhenThePlayerCanPay) {
    World& world = World::sharedInstance();
    // The pack offer belongs to npc 9, the one named here as the global store. Settings and offers
    // must both be set before setNpcItemData builds the index the lookup uses.
    world.setSettings(Settings(object({{"globalStoreNpc", 9}})));
    world.setNpcItems(AmfLongMap<NpcItem>(object(
        {{"5",
          object(
              {{"id", 5}, {"npcId", 9}, {"itemTplId", 104}, {"price", 60}, {"moneyType", 1}})}})));
    world.setNpcItemData();
    // The price is 60, so 60 is just enough and the offer is returned; with 59 the same lookup
    // gives null. No session is needed because nothing is bought.
    setMoney(60, 0);
    NpcItem const* pack = user->getPackNpcItemByItemTplId(103);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->get<"id">(), 5);
    setMoney(59, 0);
    EXPECT_EQ(user->getPackNpcItemByItemTplId(103), nullptr);
    EXPECT_EQ(user->getPackNpcItemByItemTplId(101), nullptr); // no pack
    EXPECT_EQ(user->getPackNpcItemByItemTplId(999), nullptr); // no template
}

TEST_F(UserNpcStoreTest, APurchaseThatCannotBeSentKeepsNothing) {
    // No session: the command is refused.
    NpcItem const item = offer(1, 1, 1);
    int const seq = Morvik::Network::Default::getSeq();
    // The belt is named so that a refused send would also have a belt watch to leave behind,
    // besides the pending purchase.
    EXPECT_FALSE(user->buyNpcItem(item, 1, "belt"));
    reply(seq, true);
    EXPECT_TRUE(raised(121).empty());
    // Had the purchase stayed pending, this successful reply would have counted 1 against group 7
    // and raised 121.
    EXPECT_EQ(user->getNpcItemGroupsCount(item), 0);
    heard.received.clear();
    reply(seq, true);
    // The earlier raised(121) already delivered the first reply's event, so the one heard here
    // belongs to the second reply alone.
    EXPECT_EQ(raised(122).size(), 1u);
}

TEST_F(UserNpcStoreTest, AnExpirationBeyondTheIntRangeStillShowsTheTimeLeft) {
    enterGame();
    NpcItem const limited = offer(1, 1, 1, object({{"npcItemGroupId", 8}}));
    // Seconds left far past the int range are shown as the most an int holds.
    for (double until : {1e300, std::numeric_limits<double>::infinity()}) {
        screen->alerts.clear();
        // Converting such a double straight to int is undefined in C++, so the seconds left have
        // to be limited before the conversion. Infinity stays infinite after the current time is
        // subtracted, so it needs the same limit as 1e300.
        UserInfo info(object({{"npcItemGroupsExpiration", object({{"8", until}})}}));
        user->onServerMessageEventUserInfo(std::make_shared<UserInfo>(info));
        user->setNpcItemGroupsCount(limited, 1);
        EXPECT_FALSE(user->buyNpcItem(limited, 1, ""));
        ASSERT_EQ(screen->alerts.size(), 1u) << until;
        EXPECT_EQ(screen->alerts[0].text,
                  "Предмет временно недоступен. Вы сможете приобрести его через " +
                      Utils::secondsToStr(std::numeric_limits<int>::max(), false, 2))
            << until;
    }
}

} // namespace
