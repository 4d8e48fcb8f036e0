// The player's dragon: the hit-point timeline, which skills a record keeps,
// the next template of its line and whether it can train, buffs by their own
// id, and the server's dragon messages through the player model raising 125
// and 126.
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/TemplateValues.h"

#include "app/bus/Model.h"
#include "expressions/ExpressionTree.h"
#include "messages/records/DropRecords.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/PlayerRecords.h"
#include "templates/TemplateRecords.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

constexpr int kChanged = 125, kBuffsChanged = 126;

Amf bot(int level, int gender, int dmgType) {
    return object({{"level", level}, {"gender", gender}, {"dmgType", dmgType}});
}

Amf buff(int id, int itemTplId) {
    return object({{"id", id}, {"itemTplId", itemTplId}});
}

class DragonTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        world.user().reset("init");
        // The line of gender 1, fire (2): levels 3 and 4, with look-alikes of
        // another gender, another damage type and two levels up; a second
        // level-4 template of the line comes later in id order.
        world.setBotTpls(AmfLongMap<BotTpl>(object({{"10", bot(3, 1, 2)},
                                                    {"11", bot(4, 2, 2)},
                                                    {"12", bot(4, 1, 5)},
                                                    {"13", bot(5, 1, 2)},
                                                    {"14", bot(4, 1, 2)},
                                                    {"15", bot(4, 1, 2)},
                                                    {"20", bot(3, 2, 5)},
                                                    {"21", bot(4, 1, 5)}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(object(
            {{"500", object({{"buffGroupId", 7}})}, {"501", object({{"buffGroupId", 0}})}})));
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        // The world's own player (made by world.user()) would go on hearing
        // the bus in later tests.
        world.reset();
        templates_test::resetWorldTables();
    }

    static DragonVO dragon(Amf record) {
        DragonVO result;
        result.updateInfo(DragonData(record), false);
        return result;
    }

    World& world = World::sharedInstance();
    // 125 and 126 once Model is drained.
    testing_support::HeardEvents heard{{kChanged, kBuffsChanged}};
};

TEST_F(DragonTest, HitPointsFollowTheTimeline) {
    DragonVO d =
        dragon(object({{"hpT0", 100.0}, {"hpT1", 200.0}, {"skills", object({{"maxHp", 500.9}})}}));
    struct Case {
        double time;
        float hp;
    } const cases[] = {
        {0, 0},
        {100, 0},
        {150, 250},
        {175, 375},
        {200, 500},
        {250, 500},
        // A fraction is kept between the two times.
        {100.5, 2.5f},
    };
    for (Case const& c : cases) EXPECT_FLOAT_EQ(d.getHp(c.time), c.hp) << "at " << c.time;

    // Without "maxHp" the dragon has no hit points at any time.
    DragonVO none = dragon(object({{"hpT0", 100.0}, {"hpT1", 200.0}}));
    for (double time : {50.0, 150.0, 300.0}) EXPECT_EQ(none.getHp(time), 0.0f) << time;
    // The expression answer knows no hit points.
    EXPECT_EQ(d.getHp(), 0);
}

TEST_F(DragonTest, SkillsOfZeroOrBelowAreDroppedAndSaturate) {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    DragonVO d = dragon(object({{"skills", object({{"maxHp", 500.0},
                                                   {"zero", 0.0},
                                                   {"minus", -3.0},
                                                   {"huge", 1e12},
                                                   {"cut", 7.9},
                                                   {"nan", nan}})}}));
    struct Case {
        char const* name;
        bool kept;
        int value;
    } const cases[] = {
        {"maxHp", true, 500},
        {"zero", false, 0},
        {"minus", false, 0},
        {"huge", true, std::numeric_limits<int>::max()},
        {"cut", true, 7},
        // NaN is not above 0.
        {"nan", false, 0},
        {"absent", false, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(d.getSkills().count(c.name) == 1, c.kept) << c.name;
        EXPECT_EQ(d.getSkill(c.name), c.value) << c.name;
    }

    // A later record with skills replaces them whole; one without keeps them.
    d.updateInfo(DragonData(object({{"skills", object({{"speed", 2.0}})}})), false);
    EXPECT_EQ(d.getSkills().size(), 1u);
    d.updateInfo(DragonData(object({{"nick", "Smok"}})), false);
    EXPECT_EQ(d.getSkill("speed"), 2);
    EXPECT_EQ(d.getNick(), "Smok");
}

TEST_F(DragonTest, NextTemplateIsOneLevelUpOfTheSameGenderAndDamageType) {
    struct Case {
        char const* what;
        int botTplId;
        int level, next;
    } const cases[] = {
        {"level 3 fire of gender 1 grows into the first level-4 one in id order", 10, 3, 14},
        {"a line with no level-4 template of both kinds has none", 20, 3, 0},
        {"the top of the line has none", 13, 5, 0},
        {"an unknown template is no dragon", 99, 0, 0},
    };
    for (Case const& c : cases) {
        DragonVO d = dragon(object({{"botTplId", c.botTplId}}));
        EXPECT_EQ(d.getLevel(), c.level) << c.what;
        EXPECT_EQ(d.getNextBotTplId(), c.next) << c.what;
        EXPECT_EQ(d.getArticle() != nullptr, c.level != 0) << c.what;
    }

    // Training needs the next template and the player's level at its level.
    struct Train {
        int botTplId, playerLevel;
        bool can;
    } const trains[] = {{10, 3, false}, {10, 4, true}, {10, 9, true}, {20, 9, false}};
    for (Train const& t : trains) {
        world.user().setLevel(t.playerLevel);
        DragonVO d = dragon(object({{"botTplId", t.botTplId}}));
        EXPECT_EQ(d.canTrain(), t.can) << t.botTplId << " at " << t.playerLevel;
    }

    // A record without a template keeps the next one; the dragon keeps only
    // the template's id, so a reloaded table that drops it leaves none.
    DragonVO d = dragon(object({{"botTplId", 10}}));
    d.updateInfo(DragonData(object({{"hpT0", 5.0}})), false);
    EXPECT_EQ(d.getNextBotTplId(), 14);
    EXPECT_EQ(d.getHpT0(), 5.0);
    EXPECT_TRUE(d.canTrain()) << "level 9 player";
    world.setBotTpls(AmfLongMap<BotTpl>(object({{"13", bot(5, 1, 2)}})));
    EXPECT_EQ(d.getArticle(), nullptr);
    EXPECT_EQ(d.getLevel(), 0);
    EXPECT_FALSE(d.canTrain()) << "the next template is gone too";
}

TEST_F(DragonTest, BuffsAreKeptByTheirOwnId) {
    DragonVO d = dragon(
        object({{"buffs", object({{"1", buff(5, 500)}, {"2", buff(5, 501)}, {"3", buff(6, 0)}})}}));
    ASSERT_EQ(d.getBuffs().size(), 2u);
    EXPECT_EQ(d.getBuffs().at(5).get<"itemTplId">(), 501) << "the later entry of id 5";

    struct Case {
        int itemTplId;
        int have;
    } const cases[] = {{501, 1}, {500, 0}, {0, 0}, {777, 0}};
    for (Case const& c : cases) EXPECT_EQ(d.haveBuff(c.itemTplId), c.have) << c.itemTplId;
    ASSERT_NE(d.getBuffWithItemTplId(0), nullptr);
    EXPECT_EQ(d.getBuffWithItemTplId(0)->get<"id">(), 6);

    // Groups: only a non-zero "buffGroupId" of an existing item template.
    EXPECT_FALSE(d.haveBuffOfGroup(7));
    EXPECT_FALSE(d.haveBuffOfGroup(0));
    d.addBuff(BuffData(buff(9, 500)));
    EXPECT_TRUE(d.haveBuffOfGroup(7));
    d.dropBuff(9);
    EXPECT_FALSE(d.haveBuffOfGroup(7));
}

TEST_F(DragonTest, ServerMessagesReachThePlayersDragon) {
    UserVO& user = world.user();
    EXPECT_EQ(user.getDragon(), 0);
    ASSERT_NE(user.getDragonVO(), nullptr);
    heard.drain();

    struct Case {
        char const* what;
        std::shared_ptr<BaseEvent> event;
        std::vector<int> codes;
    } const cases[] = {
        {"a dragon record",
         std::make_shared<DragonInfo>(object({{"botTplId", 10}, {"nick", "Smok"}, {"trend", 2}})),
         {kChanged}},
        {"a record of one time still announces",
         std::make_shared<DragonInfo>(object({{"hpT0", 100.0}})),
         {kChanged}},
        {"a dragon buff", std::make_shared<AddDragonBuff>(buff(4, 501)), {kBuffsChanged}},
    };
    for (Case const& c : cases) {
        user.onMessage(c.event);
        EXPECT_EQ(heard.drain(), c.codes) << c.what;
        for (EventData const& payload : heard.payloads) EXPECT_TRUE(payload.empty()) << c.what;
    }

    DragonVO const& d = *user.getDragonVO();
    EXPECT_EQ(user.getDragon(), 1);
    EXPECT_EQ(d.getNick(), "Smok");
    EXPECT_EQ(d.getTrend(), 2);
    EXPECT_EQ(d.getHpT0(), 100.0);
    EXPECT_EQ(d.getNextBotTplId(), 14);
    EXPECT_EQ(d.haveBuff(501), 1);

    // Dropping an unknown buff still tells the buff lists.
    user.getDragonVO()->dropBuff(42);
    EXPECT_EQ(heard.drain(), std::vector<int>{kBuffsChanged});

    // A reset leaves the player without a dragon.
    user.reset("reset");
    EXPECT_EQ(user.getDragon(), 0);
    EXPECT_TRUE(d.getNick().empty());
    EXPECT_TRUE(d.getBuffs().empty());
    EXPECT_EQ(d.getNextBotTplId(), 0);
}

TEST_F(DragonTest, ThePlayersDragonAnswersContextDragon) {
    class Host : public ExpressionHost {
    public:
        ExpressionPlayer* getUser() const override { return &World::sharedInstance().user(); }
    } host;
    ExpressionHost::setShared(&host);
    auto fn = [](std::string const& name, Amf arg = Amf()) {
        Amf call = object({{"func", name}});
        if (arg.isArray()) call["a.0"] = arg;
        return call;
    };
    // The dragon's level as its own object, else 0 without a dragon.
    ExpressionTree const level(fn("context.dragon", fn("value.level")));
    ExpressionContext context(nullptr, nullptr, nullptr);
    EXPECT_EQ(level.apply(context), 0.0);
    world.user().onMessage(std::make_shared<DragonInfo>(object({{"botTplId", 14}})));
    EXPECT_EQ(level.apply(context), 4.0);
    ExpressionHost::setShared(nullptr);
}

} // namespace
