// The local world's blows played by the client: the casts a fight action
// of the world answers, fed to the battle commands the way the channel's
// events are, play on the arena's two figures through to their end in a
// moment of game time, whether the figure has its animations (the wolf) or
// none yet (the player, whose pack is not here).
#include "animation/AnimationTestSupport.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/commands/ServEvt.h"
#include "fight/commands/CastCmd.h"
#include "fight/commands/FightCommands.h"
#include "fight/scene/Char.h"
#include "fight/scene/CharPair.h"
#include "fight/scene/ModelMc.h"
#include "fight/scene/ObsAvatarsPort.h"
#include "localworld/WorldTalk.h"
#include "messages/EventFactory.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "support/BafWriter.h"
#include "support/TempDir.h"
#include "templates/BotTpl.h"
#include "templates/TemplateValues.h"
#include "tools/localworld/Records.h"
#include "world/World.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using namespace worldtalk;

// One frame of game time, in seconds; the test advances by it instead of waiting on a real clock.
constexpr float kFrame = 1.0f / 30;
constexpr std::int16_t kIdle = 1, kAttack = 2, kWound = 3, kDie = 4;

// An action of `count` steps, the contact at `contact` (none when -1).
BafAction action(std::int16_t id, int count, int contact = -1) {
    // Steps are numbered from 0, so action(kAttack, 14, 10) has frames 0 to 13 with the contact
    // flag on frame 10 alone. The default contact of -1 equals no step and flags none.
    std::vector<BafRecord> records;
    for (int i = 0; i < count; ++i) {
        BafRecord r;
        r.frameNumber = static_cast<std::int16_t>(i);
        r.flags = i == contact ? FRAME_CONTACT : 0;
        r.pictureId = 1;
        records.push_back(r);
    }
    return {id, {{1, records}}};
}

// The pairs are made with a port to report loading to; nothing here listens, so both calls do
// nothing.
struct NoPad : ObsAvatarsPort {
    void charLoading(int) override {}
    void charUnloaded(int) override {}
};

class FightCastTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // The wolf's figure: it bites, is wounded and dies.
        auto animation = SkeletonAnimation::skeletonAnimation(animtest::dataOf(bafFile(
            {{kIdle, "idle"}, {kAttack, "attack_1"}, {kWound, "wound_1"}, {kDie, "die"}},
            {{1, "body"}}, {{1, "grey.png"}},
            {action(kIdle, 4), action(kAttack, 14, 10), action(kWound, 6), action(kDie, 3)})));
        animtest::tick(10);
        // The animation, the decoration and the bot template's fightSwfMobile all carry the name
        // "wolf". They have to stay the same, or the wolf's figure would not find its pack.
        SkeletonAnimationManager::sharedInstance()->addSkeletonAnimation("wolf", animation);
        SkeletonDecorationManager::sharedInstance()->addDecoration(
            "wolf", SkeletonDecoration::skeletonDecoration(animtest::decorOf(
                        SkeletonDecoration::decorNull, "wolf", {}, {"grey.png"})));
        // The world's own item templates: what each blow is struck with.
        World& world = World::sharedInstance();
        world.setItemTpls(AmfLongMap<ItemTpl>(localworld::toAmf(localworld::readRecords(
            fs::path(MORVIK_LOCALWORLD_RECORDS) / "tables/itemTpls.json"))));
        AmfLongMap<BotTpl> bots;
        bots.emplace(1, BotTpl(object({{"id", 1}, {"fightSwfMobile", "wolf"}})));
        world.setBotTpls(std::move(bots));
        // Undone in TearDown, like the other shared state set here, so that nothing carries over
        // into the next test.
        Morvik::Fight::install();
        FightModel::shared()->setStarted(true);

        localworld::LocalWorld::Options options;
        // The same records the item templates above were read from, so the template ids in the
        // world's casts exist in the client's tables.
        options.records = MORVIK_LOCALWORLD_RECORDS;
        // This folder is created but left empty.
        options.files = dir.path() / "files";
        options.state = dir.path() / "state";
        fs::create_directories(options.files);
        world_ = std::make_unique<localworld::LocalWorld>(options);
    }
    void TearDown() override {
        // Commands go first, then the pairs with their figures, and only after them the packs,
        // model and tables they were using.
        CommandsManager::shared()->clear();
        pairs.reset();
        world_.reset();
        Morvik::Fight::uninstall();
        FightModel::resetSharedInstance();
        animtest::dropFigurePacks();
        Model::sharedInstance()->clear();
        templates_test::resetWorldTables();
        GLTest::TearDown();
    }

    // Signs in, enters and attacks the first wolf: the fight's start.
    core::Amf attack() {
        std::string const cookie =
            text(account(*world_, "login", "email=c%40b.c&password=pw"), "setCookie[account]");
        key_ = text(account(*world_, "enter", "", "account=" + cookie), "key");
        exchange(world_->gamePort(), command("enter", key_), 1);
        core::Amf bite = command("attackBot");
        bite["id"] = core::Amf(11);
        auto const started = exchange(world_->gamePort(), bite, 1);
        // Without a reply this is an empty value, not an array, and the test stops on that before
        // standing the fighters.
        return started.empty() ? core::Amf() : started[0]["events"];
    }
    // The fighters of the fight state, each in its figure of the near pair.
    void standFighters(core::Amf const& start) {
        core::Amf const& state = start[0];
        ASSERT_EQ(static_cast<std::string>(state["evt"]), "fightState");
        FightModel& model = *FightModel::shared();
        FightUsers& users = model.getUsers();
        core::Amf const& self = state["persSelf"];
        auto const player = users.setUser(BaseEvent::construct(self, BaseEvent::Type{49}));
        // The opponent is found through the player's own pair state: its id, written as a string,
        // is the key into persList.
        auto const wolf = users.setUser(BaseEvent::construct(
            state["persList"][std::to_string(static_cast<int>(self["pairState"]["opp"]["id"]))],
            BaseEvent::Type{49}));
        ASSERT_TRUE(player && wolf);
        model.setSelfUserId(player->getId());
        model.setSelfInfo(player);
        player->setOppUser(wolf);
        wolf->setOppUser(player);
        // The wolf first: a load drops the packs no figure holds yet.
        CharPair& pair = *pairs->getNearPair();
        pair.getRightChar()->load(wolf->getId());
        wolf->setChar(pair.getRightChar());
        pair.getLeftChar()->load(player->getId());
        player->setChar(pair.getLeftChar());
        // Loading takes some frames, so the figures' modes are checked only after ten of them.
        for (int i = 0; i < 10; ++i) step();
        // These two modes are what the test's cases rest on: one figure with animations and one
        // without. If both were shown for real, the player's cast would no longer cover a missing
        // pack.
        ASSERT_EQ(pair.getRightChar()->getModel()->getModelMode(), ModelMc::RealShown);
        ASSERT_NE(pair.getLeftChar()->getModel()->getModelMode(), ModelMc::RealShown)
            << "the player's looks are not in the package";
    }
    // One frame, driven by hand: animations first, then the pair's figures, then the commands,
    // which so see the figures as they stand in this frame.
    void step() {
        animtest::tick(1, kFrame);
        Model::sharedInstance()->update(0);
        pairs->getNearPair()->update(kFrame);
        CommandsManager::shared()->update(kFrame);
    }

    testing_support::TempDir dir;
    std::unique_ptr<localworld::LocalWorld> world_;
    std::string key_;
    // Made with the fixture, before SetUp runs, and released in TearDown by hand, since a member
    // would otherwise outlive the shared state dropped there.
    std::shared_ptr<Pairs> pairs = Pairs::pairs(std::make_shared<NoPad>());
};

TEST_F(FightCastTest, TheWorldsBlowsPlayAsSpellCastsToTheirEndInUnderTwoSeconds) {
    core::Amf const start = attack();
    ASSERT_TRUE(start.isArray());
    standFighters(start);
    // A failed ASSERT inside standFighters leaves only that function, so the test has to stop
    // itself before using fighters that may be missing.
    if (HasFatalFailure()) return;
    auto const wolf = FightModel::shared()->getSelfInfo()->getOppUser();
    // Taken before any cast is played, to compare with at the end.
    int const wolfHp = wolf->getHp();

    // The book's fire spell: the player's cast, then the wolf's bite.
    core::Amf fire = command("castSpell");
    fire["srcType"] = core::Amf(1);
    fire["srcId"] = core::Amf(std::string("1"));
    // One action brings both blows in a single reply, the player's cast and the wolf's answer to
    // it.
    auto const answered = exchange(world_->gamePort(), fire, 1);
    ASSERT_EQ(answered.size(), 1u);
    auto const events = EventFactory::constructArray(answered[0]["events"], 0);
    std::vector<std::shared_ptr<CastCmd>> casts;
    for (auto const& event : *events) {
        if (event->getEvtName() != "cast") continue;
        // The event goes through the same factory for commands as others do; the cast gives null
        // if it made something other than a spell command.
        auto cmd = std::dynamic_pointer_cast<CastCmd>(
            ServEvt::createEvent(event->getEvtName(), event, events));
        ASSERT_NE(cmd, nullptr) << "a cast is played as a spell command";
        EXPECT_EQ(cmd->getQueues(), CommandsQueue::FPAIR1) << "in the player's own duel";
        EXPECT_FALSE(cmd->getSynchro()) << "it waits for its figures";
        casts.push_back(cmd);
    }
    ASSERT_EQ(casts.size(), 2u) << "the player's and the wolf's";
    core::Amf const* scroll = casts[0]->getData()->getAmf().find("itemTplId");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(static_cast<int>(*scroll), 7) << "the fire scroll";

    struct Case {
        char const* what;
        std::shared_ptr<CastCmd> cast;
    } const cases[] = {
        {"the player, without a figure's animations, burns the wolf", casts[0]},
        {"the wolf bites the player, whose figure cannot flinch", casts[1]},
    };
    // The casts are played one after the other in the reply's order, each to its end before the
    // next is added.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        CommandsManager::shared()->addSyncCmd(c.cast, core::Amf(core::Amf::Map{}), {});
        float played = 0;
        // The limit ends the loop for a cast that never finishes: 7 seconds are about 210 steps.
        // It lies well above the 2 seconds allowed, so a slow cast that still ends fails on its
        // time alone.
        while (!c.cast->getResulted() && played < 7) {
            step();
            played += kFrame;
        }
        EXPECT_TRUE(c.cast->getResulted());
        EXPECT_LT(played, 2.0f) << "no wait for animations that never come";
    }
    // Read from the client's own user, so it shows that playing the cast applied the damage, not
    // just that the world reported it.
    EXPECT_LT(wolf->getHp(), wolfHp) << "the fire landed";
}

} // namespace
