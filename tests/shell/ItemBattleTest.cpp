// The battle model as the item cells see it once the shell has installed it:
// the battle's state, cooldowns, the own round and the pending cast, the
// model's answer to an item use, and the model's item events forwarded to
// the port's dispatcher.
#include "shell/ItemBattle.h"

#include "battle/FightModel.h"
#include "gui/toolkit/ItemBattlePort.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Heard : public EventListener {
public:
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override { codes.push_back(evt); }
    std::vector<int> codes;
};

class ItemBattleTest : public testing::Test {
protected:
    void SetUp() override {
        FightModel::shared()->clear();
        Morvik::Shell::installItemBattle();
    }
    void TearDown() override {
        ItemBattlePort::install(nullptr);
        templates_test::resetWorldTables();
        FightModel::shared()->clear();
    }
};

TEST_F(ItemBattleTest, PortAnswersFromTheBattleModel) {
    ItemBattlePort& port = ItemBattlePort::current();
    ItemTpl const potion(testing_support::object({{"id", 5}}));
    EXPECT_FALSE(port.inFight());
    EXPECT_FALSE(port.useItem("a", &potion, "bag", true)) << "no battle";

    FightModel& fight = *FightModel::shared();
    auto owner = std::make_shared<FightUserVO>();
    owner->setRound(4);
    fight.setOwnerInfo(owner);
    fight.setStarted(true);
    World::sharedInstance().setSpellGroups(
        AmfLongMap<SpellGroup>(testing_support::object({{"2", testing_support::object({})}})));
    fight.initSpellGroup();
    fight.setSpellGroupRound(2, 7);
    EXPECT_TRUE(port.inFight());
    EXPECT_EQ(port.getOwnRound(), 4);
    EXPECT_EQ(port.getSpellGroupRound(2), 7);
    EXPECT_EQ(port.getSpellGroupRound(3), 0);

    EXPECT_FALSE(port.useItem("a", nullptr, "bag", false));
    EXPECT_FALSE(port.useItem("a", &potion, "book", true)) << "no controlled fighter";
    owner->setReady(true);
    fight.setSelfInfo(owner);
    EXPECT_TRUE(port.useItem("a", &potion, "book", true)) << "cast on himself";
    EXPECT_FALSE(port.useItem("a", &potion, "bag", true)) << "not a usable item";
    fight.setCastTpl(5);
    EXPECT_EQ(port.getCastTpl(), 5);

    ItemBattlePort::install(nullptr);
    EXPECT_FALSE(ItemBattlePort::current().inFight()) << "without a port: out of battle";
}

TEST_F(ItemBattleTest, ModelEventsReachThePortsDispatcher) {
    Heard heard;
    for (Evt evt : {EvtFightItemStatus, EvtFightState, EvtFightFinished, EvtFightTeamChatAdd})
        ItemBattlePort::events().addEventListener(evt, &heard);
    for (int code : {51, 73, 75, 34, 99})
        FightModel::shared()->dispatchEvent(static_cast<Evt>(code), {});
    EXPECT_EQ(heard.codes, (std::vector<int>{51, 73, 75, 34}));
}

} // namespace
