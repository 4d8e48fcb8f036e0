// The player's actions in a battle: which spells he may use and on whom, the
// usable spell items, the two duels on the arena and the queues their
// fighters animate in.
#include "battle/BattleModelSupport.h"

#include "battle/ArenaPort.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/BotTpl.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

using namespace battle_model_test;

// These numbers only have to agree with the spellTargetType table that SetUp gives to the World.
// The tests use 77 as a type that the table does not hold.
constexpr int kSelf = 1, kOpp = 2, kAlly = 3, kEnemy = 4;

// Sets up two fighters on each of two teams, with self as the controlled one. No opponents are
// set, so each test pairs the fighters it needs.
class FightActionsTest : public BattleModelFixture {
protected:
    void SetUp() override {
        BattleModelFixture::SetUp();
        World& world = World::sharedInstance();
        world.setFightConsts(AmfMap<AmfMap<int>>(object(
            {{"spellSrcType", object({{"bag", kBagSrc}, {"book", 9}})},
             {"spellTargetType",
              object({{"self", kSelf}, {"opp", kOpp}, {"ally", kAlly}, {"enemy", kEnemy}})}})));
        // The user belongs to the shared World, so his level is kept here and put back in
        // TearDown. Level 10 is the limit that the spell of level 11 is measured against.
        level_ = world.user().getLevel();
        world.user().setLevel(10);
        // Only self is ready. A caster who is not ready is refused whatever the spell, so the
        // other checks on him depend on this flag.
        self = fighter(object({{"id", 1}, {"team", 1}, {"ready", true}}));
        friendOne = fighter(object({{"id", 2}, {"team", 1}}));
        enemy = fighter(object({{"id", 3}, {"team", 2}}));
        other = fighter(object({{"id", 4}, {"team", 2}}));
        controlled(self);
    }
    void TearDown() override {
        World::sharedInstance().user().setLevel(level_);
        BattleModelFixture::TearDown();
    }

    // The id and the target type are written last, so they win over the same keys in extra;
    // everything else in extra reaches the template unchanged.
    static ItemTpl spell(int targetType, core::Amf extra = object({})) {
        extra["id"] = 50;
        extra["spellTargetType"] = targetType;
        return ItemTpl(extra);
    }
    int level_ = 0;
    std::shared_ptr<FightUserVO> self, friendOne, enemy, other;
};

TEST_F(FightActionsTest, TheTargetTypeChoosesWhomTheSpellNeeds) {
    // The last argument of useItem, when true, asks only whether the use is allowed; the calls
    // below change nothing and can be repeated in any order.
    ItemTpl const opp = spell(kOpp), ally = spell(kAlly), foe = spell(kEnemy), unknown = spell(77);
    EXPECT_FALSE(model().useItem("", &opp, "book", true)) << "no opponent";
    EXPECT_TRUE(model().useItem("", &ally, "book", true)) << "cast on the caster";
    EXPECT_FALSE(model().useItem("", &foe, "book", true)) << "no chosen enemy, no opponent";
    EXPECT_FALSE(model().useItem("", &unknown, "book", true));
    // Gaining an opponent turns both refusals round: the "opp" spell needs him directly, and the
    // "enemy" spell falls back to him while no enemy has been chosen.
    self->setOppUser(enemy);
    EXPECT_TRUE(model().useItem("", &opp, "book", true));
    EXPECT_TRUE(model().useItem("", &foe, "book", true)) << "the current opponent";

    // The restriction asks the target, and the caster as the activator.
    auto const levelOf = [](core::Amf of) { return object({{"func", of}}); };
    // The restriction passes when its expression gives a non-zero value. The fighters' records
    // have no level, so it fails until the test sets one.
    ItemTpl const targetLevel =
        spell(kEnemy, object({{"spellRestrict", levelOf("value.level")}}));
    // This expression switches to the activator first and then reads the level there, so it
    // depends on self and not on the target.
    ItemTpl const casterLevel = spell(
        kEnemy, object({{"spellRestrict", object({{"func", "context.activator"},
                                                  {"a.1", levelOf("value.level")}})}}));
    // A chosen enemy goes before the current opponent: the level is set on other, while self is
    // still paired with enemy, and the target restriction follows other.
    model().setTrgEnemyInfo(other);
    EXPECT_FALSE(model().useItem("", &targetLevel, "book", true));
    EXPECT_FALSE(model().useItem("", &casterLevel, "book", true));
    other->setLevel(3);
    EXPECT_TRUE(model().useItem("", &targetLevel, "book", true)) << "the chosen enemy";
    EXPECT_FALSE(model().useItem("", &casterLevel, "book", true));
    // The target's level of 3 did not help this spell; only a level on the caster does, which
    // shows that the two restrictions read different fighters.
    self->setLevel(2);
    EXPECT_TRUE(model().useItem("", &casterLevel, "book", true));
}

TEST_F(FightActionsTest, RefusalsBeforeTheTarget) {
    ItemTpl const mine = spell(kSelf);
    EXPECT_FALSE(model().useItem("i1", nullptr, "book", true));
    // "book", "personal" and "dragonform" are accepted without the item being registered, while
    // "belt1" needs its id in the spell map first.
    EXPECT_TRUE(model().useItem("i1", &mine, "book", true));
    EXPECT_TRUE(model().useItem("i1", &mine, "personal", true));
    EXPECT_TRUE(model().useItem("i1", &mine, "dragonform", true));
    EXPECT_FALSE(model().useItem("i1", &mine, "belt1", true)) << "not a usable spell item";
    model().addSpellToMap("i1");
    EXPECT_TRUE(model().useItem("i1", &mine, "belt1", true));

    // Level 11 is one above the user's level of 10, the nearest value that has to be refused.
    ItemTpl const tooHigh = spell(kSelf, object({{"level", 11}}));
    EXPECT_FALSE(model().useItem("i1", &tooHigh, "book", true));
    // The controlled fighter is an ordinary one here, so a spell marked for the dragon is refused
    // although its target and level would do.
    ItemTpl const dragonOnly = spell(kSelf, object({{"spellDragon", true}}));
    EXPECT_FALSE(model().useItem("i1", &dragonOnly, "book", true));
    self->setReady(false);
    EXPECT_FALSE(model().useItem("i1", &mine, "book", true));

    // This goes last because it takes away the caster. The call asks for a real use, not a check,
    // and still has to return false without touching a missing fighter.
    model().setSelfInfo(nullptr);
    EXPECT_FALSE(model().useItem("i1", &mine, "book", false)) << "no controlled fighter";
}

TEST_F(FightActionsTest, AsTheDragonTheCharacterCastsHisOwnSpells) {
    auto dragon = fighter(object({{"id", 9}, {"team", 1}, {"ready", true}, {"dragon", 1}}));
    // The dragon, fighter 9, becomes the controlled one while the character stays fighter 1, so
    // caster and character are now two objects with separate effects.
    model().setSelfInfo(dragon);
    // The character's own spell on "self" needs the character to be able to
    // hold an immunity against it; the dragon's does not.
    ItemTpl const fire = spell(kSelf, object({{"spellDmgType", 4}}));
    ItemTpl const dragonFire = spell(kSelf, object({{"spellDmgType", 4}, {"spellDragon", true}}));
    // The immunity goes to the character alone, and its mask 4 matches the damage type 4 of both
    // spells. The results can therefore differ only by whose effects are asked.
    self->getFightEffects().addEffect(object({{"id", 1}, {"immuns", 4}}));
    EXPECT_FALSE(model().useItem("", &fire, "book", true)) << "the character is immune";
    EXPECT_TRUE(model().useItem("", &dragonFire, "book", true)) << "the dragon is not";
}

// Holds the queues it runs in: what comes after it stays waiting there.
struct Hold : BaseCmd {
    Hold() : BaseCmd("hold") {}
    // It never reports a result, so the command does not finish and its queues stay taken until
    // the manager is cleared.
    void start() override {}
};

TEST_F(FightActionsTest, WhileTheBattlePreparesToFinishNothingIsSent) {
    model().setStarted(true);
    auto hold = std::make_shared<Hold>();
    CommandsManager& manager = *CommandsManager::shared();
    // Both queues are held at once, so a command sent to either one stays waiting and can be
    // counted instead of running away unseen.
    manager.addAsyncCmd(hold, {"foremost", "main"});
    auto waiting = [&](char const* queue) { return manager.getQueue(queue)->getSize(); };
    ItemTpl const mine = spell(kSelf);
    model().setPrepareFinish(true);
    // The answer is still true: while the battle prepares to finish the use counts as allowed, but
    // no command is made for it.
    EXPECT_TRUE(model().useItem("", &mine, "book", false));
    model().setTargetCommand(*enemy);
    EXPECT_EQ(waiting("foremost") + waiting("main"), 0);
    EXPECT_TRUE(model().getTargetCommands().empty());

    model().setPrepareFinish(false);
    EXPECT_TRUE(model().useItem("", &mine, "book", true));
    EXPECT_EQ(waiting("foremost"), 0) << "a check sends nothing";
    // The same call with a last argument of false really sends: one command now waits in
    // "foremost" behind the hold.
    EXPECT_TRUE(model().useItem("", &mine, "book", false));
    EXPECT_EQ(waiting("foremost"), 1);
    // The request skips the held queues, so its only visible trace is the entry in
    // getTargetCommands, which stayed empty while the finish was being prepared.
    model().setTargetCommand(*enemy);
    EXPECT_EQ(waiting("main"), 0) << "the target request is urgent: past the held queues";
    EXPECT_EQ(model().getTargetCommands().size(), 1u);
}

TEST_F(FightActionsTest, SpellItemsGoByIdOrByTheirTemplatesItem) {
    // Code 51 is the notice that the spell items changed, so the number of codes tells how often
    // listeners are asked to refresh.
    Recorder heard(model(), {51});
    model().addSpellToMap("a");
    model().addSpellToMap("a");
    EXPECT_EQ(heard.codes.size(), 2u) << "refreshed also when already there";
    heard.reset();
    // Neither the unknown id "zz" nor the template id 0 matches a held item, so nothing is removed
    // and no notice goes out.
    model().removeSpellFromMap("zz", 0);
    EXPECT_TRUE(heard.codes.empty());
    EXPECT_TRUE(model().hasSpell("a"));
    model().removeSpellFromMap("a", 0);
    EXPECT_FALSE(model().hasSpell("a"));
    EXPECT_EQ(heard.codes.size(), 1u);
}

// A pair with settable figures that counts its destruction, so the test can tell one call of
// destroy from none or two.
struct Pair : ArenaPair {
    std::shared_ptr<ArenaChar> getLeftArenaChar() const override { return left; }
    std::shared_ptr<ArenaChar> getRightArenaChar() const override { return right; }
    void destroy() override { ++destroyed; }
    std::shared_ptr<ArenaChar> left, right;
    int destroyed = 0;
};

struct Figure : ArenaChar {
    void startStun() override {}
    void stopStun() override {}
    // Calls back at once, so nothing that waits for the end of the animation is left hanging.
    void mountDie(std::function<void()> done) override { done(); }
};

TEST_F(FightActionsTest, PairsAreHeldWeaklyAndDestroyedByTheReset) {
    auto nearPair = std::make_shared<Pair>();
    auto distant = std::make_shared<Pair>();
    distant->left = std::make_shared<Figure>();
    distant->right = std::make_shared<Figure>();
    // The model keeps only weak references: once the test lets nearPair go, getNearPair gives null
    // although nobody told the model.
    model().setPairs(nearPair, distant);
    EXPECT_EQ(model().getNearPair(), nearPair);
    // The side goes by team: friendOne is on the own team and gets the left figure, enemy is on
    // the other team and gets the right one.
    EXPECT_EQ(model().getDistantChar(*friendOne), distant->left);
    EXPECT_EQ(model().getDistantChar(*enemy), distant->right);
    std::weak_ptr<Pair> gone = nearPair;
    nearPair.reset();
    EXPECT_EQ(model().getNearPair(), nullptr);

    // The test still owns distant, so the null that follows comes from the reset itself and not
    // from the pair having expired.
    model().clear();
    EXPECT_EQ(distant->destroyed, 1);
    EXPECT_EQ(model().getDistantPair(), nullptr);
    EXPECT_EQ(model().getDistantChar(*enemy), nullptr);
}

TEST_F(FightActionsTest, EachDuelAnimatesInItsOwnQueue) {
    // The caller's own queues, handed back unchanged for a fighter who belongs to neither duel.
    CommandsQueue::Names const defaults{"fight", "main"};
    auto watched = fighter(object({{"id", 5}, {"team", 1}}));
    auto watchedOpp = fighter(object({{"id", 6}, {"team", 2}}));
    auto coming = fighter(object({{"id", 7}, {"team", 2}}));
    EXPECT_EQ(model().getQueuesByUserId(3, defaults), defaults) << "no opponent yet";
    // The opponent is set on one side only, yet fighters 1 and 3 both resolve to the first duel: a
    // fighter is found as a member of the pair or as its opponent.
    self->setOppUser(enemy);
    watched->setOppUser(watchedOpp);
    model().setObsInfo(watched);
    EXPECT_EQ(model().getQueuesByUserId(1, defaults), CommandsQueue::FPAIR1);
    EXPECT_EQ(model().getQueuesByUserId(3, defaults), CommandsQueue::FPAIR1);
    EXPECT_EQ(model().getQueuesByUserId(5, defaults), CommandsQueue::FPAIR2);
    EXPECT_EQ(model().getQueuesByUserId(6, defaults), CommandsQueue::FPAIR2);
    EXPECT_EQ(model().getQueuesByUserId(7, defaults), defaults);
    EXPECT_EQ(model().getQueuesByUserId(99, defaults), defaults) << "unknown fighter";

    // An opponent about to come, by the pair state or by the stored records.
    watched->setOppDataById(7, record(object({{"id", 7}})));
    EXPECT_EQ(model().getQueuesByUserId(7, defaults), CommandsQueue::FPAIR2);
    // Now both duels expect fighter 7. The own duel is asked first, so the answer changes to
    // FPAIR1.
    self->setStateOppData(record(object({{"id", 7}})));
    EXPECT_EQ(model().getQueuesByUserId(7, defaults), CommandsQueue::FPAIR1) << "near first";
    // A duel may have no fighter at all, and the question then has to be answered with false
    // instead of reading through null.
    EXPECT_FALSE(FightModel::oppInFuture(nullptr, coming.get()));
}

TEST_F(FightActionsTest, AFighterAnswersTheExpressionsAreaAndBotQueries) {
    World& world = World::sharedInstance();
    AmfLongMap<Area> areas;
    // Area 1 has a kind that a fighter can share or oppose, and area 2 has kind 0. Area 9, used
    // below, is left out of the map on purpose.
    areas.emplace(1, Area(object({{"id", 1}, {"kind", 2}})));
    areas.emplace(2, Area(object({{"id", 2}, {"kind", 0}})));
    world.setAreas(std::move(areas));
    AmfLongMap<BotTpl> bots;
    bots.emplace(8, BotTpl(object({{"groupId", 5}})));
    world.setBotTpls(std::move(bots));

    struct Case {
        int area, kind, ally, enemyArea;
    };
    // In area 1 of kind 2, a fighter of kind 2 is at home (1, 0) and one of kind 1 is among
    // enemies (0, 1). Kind 0 and an unknown area give neither, so both answers may be 0 but are
    // not both 1.
    for (Case c : {Case{1, 2, 1, 0}, Case{1, 1, 0, 1}, Case{2, 2, 0, 0}, Case{9, 2, 0, 0}}) {
        model().setAreaId(c.area);
        self->setKind(c.kind);
        EXPECT_EQ(self->getAllyArea(), c.ally) << "area " << c.area << " kind " << c.kind;
        EXPECT_EQ(self->getEnemyArea(), c.enemyArea) << "area " << c.area << " kind " << c.kind;
    }

    EXPECT_EQ(enemy->checkBotGroupId(5), 0) << "no bot template";
    // Template 8 belongs to group 5, so only the question about 5 is answered with 1. Before this
    // line the fighter had no template and even 5 gave 0.
    enemy->setBotTplId(8);
    EXPECT_EQ(enemy->checkBotGroupId(5), 1);
    EXPECT_EQ(enemy->checkBotGroupId(4), 0);
    EXPECT_EQ(enemy->getClanInWar(), 0);
    EXPECT_EQ(enemy->persSpell(1, 2), 0);
}

} // namespace
