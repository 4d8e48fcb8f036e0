// Fighters on the arena: a monster's figure composed from its cached pack,
// a blow between the two fighters of a pair (the defence timed to meet the
// contact, a delayed wound), a contact that crosses to the distant pair,
// the dead opponent's fade and the pad of observed fighters.
#include "fight/scene/Char.h"
#include "fight/scene/CharPair.h"
#include "fight/scene/FlightSymbols.h"
#include "fight/scene/ObsAvatarsPort.h"
#include "fight/scene/ModelMc.h"

#include "animation/AnimationTestSupport.h"
#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "animation/video/VideoSprite.h"
#include "app/audio/AudioServices.h"
#include "app/audio/MusicPlayer.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/commands/ServEvt.h"
#include "fight/commands/DamageCmd.h"
#include "fight/commands/FightCommands.h"
#include "fight/commands/FightSteps.h"
#include "messages/EventFactory.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/AmfValues.h"
#include "support/BafWriter.h"
#include "templates/BotTpl.h"
#include "templates/TemplateValues.h"
#include "world/World.h"
#include "world/WorldAudioServices.h"

#include <boost/any.hpp>

using namespace testing_support;
using animtest::dataOf;

namespace {

// The figures play 26 frames a second, and delays are counted in whole frames. Tests that must
// pass a boundary add 0.001 s, so that float rounding cannot leave the countdown a hair short.
constexpr float kFrame = 1.0f / 26;
// Ids that tie each action's name to its steps in the pack built by SetUp. Both lists there have
// to use the same id, or a label would lead to no steps.
constexpr std::int16_t kIdle = 1, kAttack = 2, kBlock = 3, kWound = 4, kDie = 5;

// Every step shows picture 1, the only one in the pack, so steps differ just in number and flags.
// The flags mark key frames such as the contact of a blow.
BafRecord step(std::int16_t frame, std::uint8_t flags = 0) {
    BafRecord r;
    r.frameNumber = frame;
    r.flags = flags;
    r.pictureId = 1;
    return r;
}

// An action of `count` steps with the flags at the given steps.
BafAction action(std::int16_t id, int count, std::vector<std::pair<int, std::uint8_t>> flags = {}) {
    std::vector<BafRecord> records;
    for (int i = 0; i < count; ++i) {
        std::uint8_t f = 0;
        // With two entries for one step the later wins, and an entry outside 0 to count - 1 is
        // never applied. The attack's {10, FRAME_CONTACT} marks step 10, the eleventh of its 14.
        for (auto const& [at, value] : flags)
            if (at == i) f = value;
        records.push_back(step(static_cast<std::int16_t>(i), f));
    }
    // All steps belong to part 1, the "body" that the pack declares.
    return {id, {{1, records}}};
}

// Notes the code and a copy of the payload of each event, so the same index in both lists belongs
// to one event. It does not unregister itself: where it listens to the fight model, the tests take
// it off before it goes out of scope.
struct Heard : EventListener {
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        codes.push_back(static_cast<int>(evt));
        payloads.push_back(data);
    }
    std::vector<int> codes;
    std::vector<EventData> payloads;
};

// Writes each call down as text, which lets a test compare the order, the fighter and the number
// of calls at once.
struct Pad : ObsAvatarsPort {
    void charLoading(int id) override { calls.push_back("loading " + std::to_string(id)); }
    void charUnloaded(int id) override { calls.push_back("unloaded " + std::to_string(id)); }
    std::vector<std::string> calls;
};

// Fixture with two pairs of figures and four monsters. All monsters use template 5, which names
// the pack "figure"; SetUp puts that pack's animation and skin into the shared caches, so loading
// a fighter needs no files. TearDown empties these shared tables again for the next test.
class FighterFiguresTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // The numbers the tests reckon with are set here: the attack makes contact at step 10 and
        // the block reaches its key frame at step 4, so a block has to start 6 frames after the
        // attack. The pack has no "enter", "body_rest" or spell labels, and some tests depend on
        // that lack.
        auto animation = SkeletonAnimation::skeletonAnimation(dataOf(
            bafFile({{kIdle, "idle"},
                     {kAttack, "attack_1"},
                     {kBlock, "block"},
                     {kWound, "wound_1"},
                     {kDie, "die"}},
                    {{1, "body"}}, {{1, "red.png"}},
                    {action(kIdle, 4), action(kAttack, 14, {{10, FRAME_CONTACT}}),
                     action(kBlock, 8, {{4, FRAME_APOGEE}}), action(kWound, 6), action(kDie, 3)})));
        animtest::tick(10);
        SkeletonAnimationManager::sharedInstance()->addSkeletonAnimation("figure", animation);
        structDecor skin = animtest::decorOf(SkeletonDecoration::decorNull, "figure", {}, {});
        auto const list = animtest::frameList({"red.png"});
        // The skin's frame list is handed over as bytes from memory and parsed into the
        // dictionary, in place of a file on disk.
        skin.dict = Utils::dictionaryWithData(
            std::make_shared<engine::Data>(std::vector<char>(list.begin(), list.end())));
        SkeletonDecorationManager::sharedInstance()->addDecoration(
            "figure", SkeletonDecoration::skeletonDecoration(skin));

        AmfLongMap<BotTpl> bots;
        // The link from fighter to figure: its botTplId picks this template, whose fightSwfMobile
        // is the name used in both caches above.
        bots.emplace(5, BotTpl(object({{"id", 5}, {"fightSwfMobile", "figure"}})));
        World::sharedInstance().setBotTpls(std::move(bots));
        FightUsers& users = FightModel::shared()->getUsers();
        // Odd ids join team 1 and even ids team 2, so 1 against 2 and 3 against 4 are opponents.
        for (int id : {1, 2, 3, 4})
            users.setUser(BaseEvent::construct(
                object({{"id", id}, {"team", id % 2 == 1 ? 1 : 2}, {"botTplId", 5}}),
                BaseEvent::Type{49}));
    }
    void TearDown() override {
        // The figures are let go first, while the fight model with their fighters and the cached
        // packs they draw from still exist.
        pairs.reset();
        FightModel::resetSharedInstance();
        animtest::dropFigurePacks();
        Model::sharedInstance()->clear();
        templates_test::resetWorldTables();
        GLTest::TearDown();
    }

    static std::shared_ptr<FightUserVO> fighter(int id) {
        return FightModel::shared()->getUsers().getUser(id);
    }
    // Loads the fighter and steps until its real figure shows.
    static void stand(std::shared_ptr<Char> const& figure, int id) {
        // Loading fills the figure and setChar gives the fighter its way back to it. Commands that
        // start from a fighter, such as the added animation, reach the figure through that second
        // link.
        figure->load(id);
        fighter(id)->setChar(figure);
        // Loading goes on over several steps and needs both the animation tick and the model's
        // update. The limit of 10 turns a pack that never arrives into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 10 && figure->getModel()->getModelMode() != ModelMc::RealShown; ++i) {
            animtest::tick();
            Model::sharedInstance()->update(0);
        }
        // A fatal assertion in a helper leaves only the helper, so a test goes on with its own
        // checks after a failure here.
        ASSERT_EQ(figure->getModel()->getModelMode(), ModelMc::RealShown);
    }

    // Declared before the pairs because their initializer uses it, and members are initialized in
    // the order of declaration.
    std::shared_ptr<Pad> pad = std::make_shared<Pad>();
    std::shared_ptr<Pairs> pairs = Pairs::pairs(pad);
};

TEST_F(FighterFiguresTest, TheDefenceStartsSoThatItsKeyFrameMeetsTheContact) {
    CharPair& pair = *pairs->getNearPair();
    stand(pair.getLeftChar(), 1);
    stand(pair.getRightChar(), 2);
    auto const& defender = pair.getRightChar();
    // The spell text has three parts: the attacker's label before "#", the target's label after
    // it, and the wound's delay in milliseconds after ":".
    ItemTpl const sword(object({{"id", 9}, {"spellAnim", "attack_1#wound_1:200"}}));
    ASSERT_EQ(sword.getActorSpellLabel(), "attack_1");

    // The reaction is given before the attack and is only kept at this point, under the attacker's
    // id 1. The attack that follows tells the defender when to begin.
    defender->currentReaction(object({{"block", true}}), &sword, 1);
    EXPECT_EQ(defender->getReactionLabel(), "block") << "waits for the attacker's contact";
    Heard heard;
    pair.getLeftChar()->addEventListener(EvtCharAction, &heard);
    defender->addEventListener(EvtCharReaction, &heard);
    pair.getLeftChar()->attack(&sword, 2);
    ASSERT_FALSE(heard.payloads.empty());
    // The attacker announces its blow together with the distance to the contact step, 10 in this
    // pack. The defender needs that number to time its block.
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[0].at("framesToContact")), 10);
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[0].at("currentAction")), "attack_1");

    ModelMc& model = *defender->getModel();
    EXPECT_EQ(model.getPlayLabel(), "block");
    // Contact comes at frame 10 and the block peaks at its own step 4, so the block waits 10 - 4 =
    // 6 frames and both moments fall together.
    EXPECT_FLOAT_EQ(model.getTimeout(), 6 * kFrame) << "10 - 4 frames later";
    model.clientUpdate(6 * kFrame + 0.001f);
    EXPECT_EQ(model.getTimeout(), 0);
    EXPECT_EQ(model.getModel()->getKeyFrame(FRAME_APOGEE, ""), 4) << "\"block\" plays now";

    // At the contact the block plays nothing more.
    pair.getLeftChar()->getModel()->dispatchContact();
    EXPECT_EQ(model.getPlayLabel(), "block");
    EXPECT_TRUE(defender->getReactionLabel().empty());
}

TEST_F(FighterFiguresTest, AnActionTheModelLacksMakesContactAtOnceAndATimedContactWaits) {
    auto const& figure = pairs->getNearPair()->getLeftChar();
    stand(figure, 1);
    Heard heard;
    figure->addEventListener(EvtCharAction, &heard);
    figure->addEventListener(EvtCharAnimEnded, &heard);
    figure->getModel()->addEventListener(EvtModelContact, &heard);
    ItemTpl const wave(object({{"id", 9}, {"spellAnim", "wave"}}));
    figure->attack(&wave, 2);
    // The order matters: 30 announces the action, 20 is the contact and 23 the end of the
    // animation. With no such label in the model nothing can play, so all three come within the
    // one call, and the end names an empty animation.
    EXPECT_EQ(heard.codes, (std::vector<int>{30, 20, 23}));
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[0].at("currentAction")), "wave");
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[2].at("animation")), "");

    heard.codes.clear();
    ItemTpl const spell(object({{"id", 10}, {"spellAnim", "spell_3"}}));
    // Unlike "wave", the unknown "spell_3" falls back to a real attack. Its contact must wait for
    // the animation, so only the announcement is heard.
    figure->attack(&spell, 2);
    EXPECT_EQ(heard.codes, std::vector<int>{30}) << "a spell the model lacks plays attack_1";
    EXPECT_EQ(figure->getModel()->getPlayLabel(), "attack_1");
    heard.codes.clear();
    // The contact is now due after 0.1 s. The first step reaches 0.05 s and raises nothing; the
    // second brings the total to 0.11 s, past the limit, and the contact comes with the end after
    // it.
    figure->setContactTimeOut(0.1);
    figure->clientUpdate(0.05f);
    EXPECT_TRUE(heard.codes.empty());
    figure->clientUpdate(0.06f);
    EXPECT_EQ(heard.codes, (std::vector<int>{20, 23})) << "the contact when its time is up";
}

TEST_F(FighterFiguresTest, AWoundWaitsItsDelayAfterTheContactAndAContactCrossesPairs) {
    CharPair& nearPair = *pairs->getNearPair();
    CharPair& distant = *pairs->getDistantPair();
    stand(nearPair.getLeftChar(), 1);
    stand(nearPair.getRightChar(), 2);
    stand(distant.getRightChar(), 4);
    ItemTpl const sword(object({{"id", 9}, {"spellAnim", "attack_1#wound_1:200"}}));

    nearPair.getRightChar()->currentReaction(object({{"wound", true}}), &sword, 1);
    // Fighter 4 stands in the distant pair but waits for the same attacker, fighter 1 of the near
    // pair. Its reaction must be released by a contact made in the other pair.
    distant.getRightChar()->currentReaction(object({{"wound", true}}), &sword, 1);
    Heard started;
    FightModel::shared()->addEventListener(EvtNearReactionStarted, &started);
    // No attack is played; the contact is raised directly, so the delay measured below starts from
    // it alone.
    nearPair.getLeftChar()->getModel()->dispatchContact();

    for (auto const& figure : {nearPair.getRightChar(), distant.getRightChar()}) {
        EXPECT_EQ(figure->getModel()->getPlayLabel(), "wound_1");
        // 0.2 s at 26 frames a second is 5.2 frames, cut down to 5.
        EXPECT_FLOAT_EQ(figure->getModel()->getTimeout(), 5 * kFrame) << "0.2 s is 5 whole frames";
        EXPECT_TRUE(figure->getReactionLabel().empty());
    }
    EXPECT_EQ(started.codes, std::vector<int>{45}) << "only the near reaction is told";
    // The listener lives on this function's stack while the fight model lasts until TearDown, so
    // it has to be taken off here.
    FightModel::shared()->removeEventListener(EvtNearReactionStarted, &started);
}

TEST_F(FighterFiguresTest, ADeadOpponentFadesOutThenReportsItsDeath) {
    CharPair& pair = *pairs->getNearPair();
    stand(pair.getLeftChar(), 1);
    stand(pair.getRightChar(), 2);
    // The fade tried here is the one for the player's opponent, so fighter 1 is made the player
    // and fighter 2 his opponent before the death.
    fighter(1)->setOppUser(fighter(2));
    FightModel::shared()->setSelfUserId(1);
    FightModel::shared()->setSelfInfo(fighter(1));
    auto const& dying = pair.getRightChar();
    Heard heard;
    dying->addEventListener(EvtCharAnimEnded, &heard);
    // The end of "die" starts the fade instead of reporting the end, so whoever waits for the
    // death hears of it only once the figure is gone.
    dying->modelAnimationComplete("die");
    EXPECT_TRUE(heard.codes.empty()) << "\"die\" raises nothing of its own";
    // The opacity trails by one step: each update shows the time gone before it. The first shows 0
    // s and stays at 255; the second shows 0.1 of 0.2 s, which is 127. The third passes the end,
    // sets 0 and reports.
    dying->clientUpdate(0.1f);
    EXPECT_EQ(dying->getModel()->getOpacity(), 255);
    dying->clientUpdate(0.05f);
    EXPECT_EQ(dying->getModel()->getOpacity(), 127) << "half of the 0.2 s gone";
    EXPECT_TRUE(heard.codes.empty());
    dying->clientUpdate(0.2f);
    EXPECT_EQ(dying->getModel()->getOpacity(), 0);
    ASSERT_EQ(heard.codes, std::vector<int>{23});
    // The report after a fade carries the label under "anim" and the fighter under "persId". A
    // listener that reads "animation", as for other endings, finds nothing there.
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[0].at("anim")), "die");
    EXPECT_EQ(heard.payloads[0].count("animation"), 0u);
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[0].at("persId")), 2);
}

TEST_F(FighterFiguresTest, TheModelDelaysItsLabelsAndKeepsOneWaitingEffect) {
    auto const& figure = pairs->getNearPair()->getLeftChar();
    stand(figure, 1);
    ModelMc& model = *figure->getModel();
    Heard heard;
    model.addEventListener(EvtModelLabelEnded, &heard);
    // The arguments are the label, the delay in frames and the label to loop afterwards; the
    // answer is the delay in seconds.
    EXPECT_FLOAT_EQ(model.gotoLabel("wound_1", 5, "idle"), 5 * kFrame);
    EXPECT_EQ(model.getLoopLabel(), "idle");
    // Four of the five frames have passed, so the figure is still at step 0. The next frame, with
    // its small surplus, ends the delay.
    model.clientUpdate(4 * kFrame);
    EXPECT_EQ(model.getModel()->getCurrentStep(), 0);
    model.clientUpdate(kFrame + 0.001f);
    EXPECT_EQ(model.getTimeout(), 0) << "started";
    // The wound has 6 steps, so 8 turns are enough to finish it. The loop stops at the first
    // event, which keeps the looping label from adding more.
    for (int i = 0; i < 8 && heard.codes.empty(); ++i) model.clientUpdate(kFrame + 0.001f);
    ASSERT_EQ(heard.codes, std::vector<int>{19});
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[0].at("animation")), "wound_1");
    EXPECT_TRUE(model.getPlayLabel().empty());

    EXPECT_FLOAT_EQ(model.getTimeToEffect("wound_1"), 0) << "no effect frame: with the label";
    model.setEffect("static/data/arena/fire_flv.tar");
    // After three calls the list holds one entry: a second view cannot join the one that waits,
    // and the charge is not counted among them.
    model.setEffect("static/data/arena/ice_flv.tar");
    model.setEffect("chargeFire");
    EXPECT_EQ(model.getEffects().size(), 1u) << "one effect waits; a charge does not block";
    // Room is made first, so the single entry checked below can only come from the path that
    // follows. That path climbs out of the cache folder: an effect is still created for it, but
    // with no atlas name.
    model.freeEffects();
    model.setEffect("../../outside_flv.tar");
    ASSERT_EQ(model.getEffects().size(), 1u);
    EXPECT_TRUE(model.getEffects()[0]->getAtlasName().empty())
        << "a view out of the cache is not read";
}

TEST_F(FighterFiguresTest, ADeadFighterLoadsAtRestAndOneYetToEnterEnters) {
    auto const& figure = pairs->getNearPair()->getLeftChar();
    Heard heard;
    for (Evt evt : {EvtCharEntered, EvtCharLoading}) figure->addEventListener(evt, &heard);
    // Marked dead before loading, because load() chooses the first label. A dead fighter gets
    // "body_rest" both to play and to loop, so it lies still and never falls again.
    fighter(1)->setDead(1);
    figure->load(1);
    EXPECT_EQ(figure->getModel()->getPlayLabel(), "body_rest");
    EXPECT_EQ(figure->getModel()->getLoopLabel(), "body_rest");
    EXPECT_TRUE(fighter(1)->getBodyRest());
    EXPECT_EQ(heard.codes, (std::vector<int>{24, 25})) << "not about to enter: entered";

    heard.codes.clear();
    // A fighter yet to enter changes the order of events: loading (25) is raised at once, but
    // entered (24) waits until "enter" has finished. The labels are checked without any tick, so
    // they are the ones load() asked for and do not depend on the pack.
    fighter(3)->setNeedEnter(true);
    figure->load(3);
    EXPECT_EQ(figure->getModel()->getPlayLabel(), "enter");
    EXPECT_EQ(figure->getModel()->getLoopLabel(), "idle");
    EXPECT_EQ(heard.codes, std::vector<int>{25});
    figure->modelAnimationComplete("enter");
    EXPECT_TRUE(figure->isEntered());
    EXPECT_EQ(heard.codes, (std::vector<int>{25, 24}));
}

// The fight-sounds table as the sound player reads it: every title is its
// own file, and the files asked for are kept in order.
struct TitleSounds : AudioServices {
    std::string getLocalPathToFileInCache(std::string const&) override { return ""; }
    void readFile(std::string const& url) override { reads.push_back(url); }
    std::optional<std::string> getFightSoundFile(std::string const& title) override {
        return title;
    }
    std::vector<std::string> reads;
};

TEST_F(FighterFiguresTest, AHumanoidSaysItsBlowsAndWoundsByTitle) {
    MusicPlayer& player = MusicPlayer::sharedInstance();
    // The player is shared beyond this fixture, and the last line puts the world's services back.
    // This check makes sure that they were the ones in place to begin with.
    ASSERT_NE(dynamic_cast<Detail::WorldAudioServices*>(player.services()), nullptr);
    float const volume = player.getEffectsVolume();
    auto sounds = std::make_shared<TitleSounds>();
    player.setServices(sounds);
    player.setEffectsVolume(1);
    // The names in this table become part of the titles: gender 2 is "female", so the sounds end
    // in "_female".
    World::sharedInstance().setEnums(
        AmfMap<AmfMap<int>>(object({{"gender", object({{"male", 1}, {"female", 2}})}})));
    FightUsers& users = FightModel::shared()->getUsers();
    // This fighter has no botTplId, unlike the monsters of SetUp, and so speaks as a humanoid. The
    // "axe" in the right hand names the swing of its blows.
    users.setUser(BaseEvent::construct(
        object({{"id", 6}, {"team", 1}, {"gender", 2}, {"sounds", object({{"rightHand", "axe"}})}}),
        BaseEvent::Type{49}));
    auto const& figure = pairs->getNearPair()->getLeftChar();
    figure->load(6);
    // An attack asks for two sounds, the voice and then the weapon's swing. With one for the wound
    // and one for the death that makes the four reads checked below.
    figure->modelPlaySound({{"animation", std::string("attack_2")}});
    figure->modelPlaySound({{"animation", std::string("wound_1")}});
    player.clearEffects();
    figure->modelPlaySound({{"animation", std::string("die")}});
    ASSERT_EQ(sounds->reads.size(), 4u);
    // Voices and wounds come in three numbered variants, and any of them is accepted. The 8 is one
    // digit plus the seven characters of "_female", so "wound_2_female" passes with the head
    // "wound_".
    auto const numbered = [](std::string const& title, std::string const& head) {
        if (title.size() != head.size() + 8 || title.compare(0, head.size(), head) != 0)
            return false;
        char const n = title[head.size()];
        return n >= '1' && n <= '3' && title.substr(head.size() + 1) == "_female";
    };
    EXPECT_TRUE(numbered(sounds->reads[0], "attack_voice_")) << sounds->reads[0];
    EXPECT_EQ(sounds->reads[1], "attack_swing_axe");
    EXPECT_TRUE(numbered(sounds->reads[2], "wound_")) << sounds->reads[2];
    EXPECT_EQ(sounds->reads[3], "die_female");

    player.clearEffects();
    player.setEffectsVolume(volume);
    player.setServices(std::make_shared<Detail::WorldAudioServices>());
}

TEST_F(FighterFiguresTest, AnAddedAnimationPlaysTheTemplatesActorLabelOnItsFighter) {
    auto const& figure = pairs->getNearPair()->getLeftChar();
    stand(figure, 1);
    AmfLongMap<ItemTpl> items;
    items.emplace(9, ItemTpl(object({{"id", 9}, {"spellAnim", "attack_1"}})));
    World::sharedInstance().setItemTpls(std::move(items));
    // Installed before the event is created, so that "addAnim" is known as a command.
    Morvik::Fight::install();
    auto const cmd = ServEvt::createEvent(
        "addAnim",
        EventFactory::construct(object({{"evt", "addAnim"}, {"targetId", 1}, {"itemTplId", 9}})),
        std::make_shared<BaseEvent::Events>());
    ASSERT_NE(cmd, nullptr);
    // The command finds its figure through the target: fighter 1, bound to the figure by stand().
    // Item 9 then supplies the attacker's label, which plays although nobody attacks.
    cmd->start();
    EXPECT_EQ(figure->getModel()->getPlayLabel(), "attack_1");
    Morvik::Fight::uninstall();
}

TEST_F(FighterFiguresTest, APlayerWhosePackIsNotHereShowsTheHalfSeenPlaceholder) {
    auto const ghost = SkeletonAnimationManager::sharedInstance()->getSkeletonAnimation("figure");
    ASSERT_NE(ghost, nullptr);
    // The placeholder is the same pack stored under a second name, so it loads at once while the
    // player's own pack stays absent. Both caches need the entry, since a figure takes its
    // animation from one and its skin from the other.
    SkeletonAnimationManager::sharedInstance()->addSkeletonAnimation(
        "static/data/arena/ghost_woman.tar", ghost);
    SkeletonDecorationManager::sharedInstance()->addDecoration(
        "static/data/arena/ghost_woman.tar",
        SkeletonDecorationManager::sharedInstance()->getDecoration("figure"));
    // Only "male" is known here, as 1. The fighter's gender 2 differs from it, and that leads to
    // the woman's placeholder.
    World::sharedInstance().setEnums(
        AmfMap<AmfMap<int>>(object({{"gender", object({{"male", 1}})}})));
    FightModel::shared()->getUsers().setUser(
        BaseEvent::construct(object({{"id", 7}, {"team", 1}, {"gender", 2}}), BaseEvent::Type{49}));
    auto const& figure = pairs->getNearPair()->getLeftChar();
    figure->load(7);
    ModelMc& model = *figure->getModel();
    for (int i = 0; i < 10 && model.getModelMode() != ModelMc::GhostShown; ++i) {
        animtest::tick();
        Model::sharedInstance()->update(0);
    }
    ASSERT_EQ(model.getModelMode(), ModelMc::GhostShown);
    EXPECT_EQ(model.getOpacity(), 128);
    EXPECT_TRUE(model.getGhostSprite()->getIsVisible());
    EXPECT_FALSE(model.getMainSprite()->getIsVisible());
    EXPECT_FALSE(model.isRealShown());

    // The real model arriving mid-loop waits for the placeholder's loop end.
    model.gotoLabel("idle", 0, "idle");
    // The placeholder must be in the middle of its loop here; the checks that follow are about a
    // change that has to wait for the loop to end.
    ASSERT_FALSE(model.getGhostSprite()->isAnimationEnded());
    // The sprite callbacks are called by hand: the main sprite reports its load first, which
    // leaves the mode as it was, and the placeholder's loop end makes the change and restores full
    // opacity.
    model.onLoad(model.getMainSprite(), true);
    EXPECT_EQ(model.getModelMode(), ModelMc::GhostShown);
    model.onLoop(model.getGhostSprite());
    EXPECT_EQ(model.getModelMode(), ModelMc::RealShown);
    EXPECT_TRUE(model.isRealShown());
    EXPECT_EQ(model.getOpacity(), 255);
}

TEST_F(FighterFiguresTest, TheRightFighterIsMirroredAndTheDistantOnesReachThePad) {
    CharPair& distant = *pairs->getDistantPair();
    // The two figures stand 150 to each side of the pair's middle. The right one is flipped by a
    // scale of -1 so that they face each other, and the whole distant pair is drawn at 0.7 of its
    // size.
    EXPECT_FLOAT_EQ(distant.getRightChar()->getPosition().x, 150);
    EXPECT_FLOAT_EQ(distant.getRightChar()->getScaleX(), -1);
    EXPECT_FLOAT_EQ(distant.getLeftChar()->getPosition().x, -150);
    EXPECT_FLOAT_EQ(distant.getScaleX(), 0.7f);

    distant.getRightChar()->load(4);
    distant.getRightChar()->showFlightSymbols(object({{"hp", -3}}));
    ASSERT_EQ(distant.getRightChar()->getFlightSymbols().size(), 1u);
    // A change of -3 takes two images, one for the sign and one for the digit.
    EXPECT_EQ(distant.getRightChar()->getFlightSymbols()[0]->getImageNames().size(), 2u);
    // Releasing the pair also drops the flying numbers and clears the fighter's link to the
    // figure. The left figure was never loaded, so the pad hears of fighter 4 alone.
    distant.destroy();
    EXPECT_EQ(pad->calls, (std::vector<std::string>{"loading 4", "unloaded 4"}));
    EXPECT_TRUE(distant.getRightChar()->getFlightSymbols().empty());
    EXPECT_EQ(fighter(4)->getChar(), nullptr);
    distant.destroy();
    EXPECT_EQ(pad->calls.size(), 2u) << "a released figure raises nothing";
}

} // namespace

namespace {

TEST_F(FighterFiguresTest, ADeathHoldsItsQueueUntilTheFigureEndsAnAnimationOrIsReset) {
    Morvik::Fight::install();
    FightModel::shared()->setStarted(true);
    CharPair& pair = *pairs->getNearPair();
    stand(pair.getRightChar(), 2);
    CommandsManager& manager = *CommandsManager::shared();
    // Either event has to free the queue. If only the end of an animation did, a figure reset in
    // the middle of its death would leave the fight waiting for good.
    for (Evt release : {EvtCharAnimEnded, EvtCharUnloaded}) {
        SCOPED_TRACE(static_cast<int>(release));
        auto hit = std::make_shared<DamageCmd>(
            "damage",
            EventFactory::construct(
                object({{"evt", "damage"}, {"targetId", 2}, {"hp", -5}, {"death", true}})),
            true);
        // The blow and the probe share the FIGHT queue. The probe lasts 0 s and sets the flag as
        // it starts, so the flag tells whether the queue has moved past the death.
        manager.addAsyncCmd(hit, CommandsQueue::FIGHT);
        bool after = false;
        auto next = TimeIntervalFuncCmd::create("next", 0.0f, false);
        next->setStartFunc([&] { after = true; });
        manager.addSyncCmd(next, core::Amf(core::Amf::Map{}), CommandsQueue::FIGHT);
        EXPECT_FALSE(hit->getResulted());
        EXPECT_FALSE(after) << "held by the death";
        // The event is sent with empty data: the command needs only to hear it from the figure of
        // its target, fighter 2.
        pair.getRightChar()->dispatchEvent(release, EventData{});
        EXPECT_TRUE(hit->getResulted());
        EXPECT_TRUE(after);
        // Leftover commands go before the next round, and before the flag captured by reference
        // goes out of scope.
        manager.clear();
    }
    Morvik::Fight::uninstall();
}

} // namespace

namespace {

TEST_F(FighterFiguresTest, ACastLandsItsHitWhenTheReactionStartsAndEndsByItselfAfterItsTime) {
    Morvik::Fight::install();
    FightModel& model = *FightModel::shared();
    model.setStarted(true);
    World::sharedInstance().setItemTpls(
        AmfLongMap<ItemTpl>(object({{"70", object({{"id", 70}})}})));
    CharPair& pair = *pairs->getNearPair();
    stand(pair.getLeftChar(), 1);
    stand(pair.getRightChar(), 2);
    // Fighter 1 is the player and each of the two is the other's opponent, which makes this cast
    // part of the player's own duel. That is what decides the synchro flag checked below.
    model.setSelfUserId(1);
    model.setSelfInfo(fighter(1));
    fighter(1)->setOppUser(fighter(2));
    fighter(2)->setOppUser(fighter(1));
    // A known starting value: the nested damage of 5 must take it from 20 to 15.
    fighter(2)->setHp(20);
    // The damage sits inside the cast's own "events", so the cast, and not the queue, decides when
    // it lands.
    auto const event =
        EventFactory::constructArray(
            dense({object(
                {{"evt", "cast"},
                 {"persId", 1},
                 {"targetId", 2},
                 {"itemTplId", 70},
                 {"events",
                  dense({object(
                      {{"evt", "damage"}, {"targetId", 2}, {"hp", -5}, {"crit", true}})})}})}),
            0)
            ->front();
    auto cast = ServEvt::createEvent("cast", event, nullptr);
    ASSERT_NE(cast, nullptr);
    // Hears the target's reaction start before the cast does.
    struct AtReaction : EventListener {
        void onEvent(Evt, EventDispatcher*, EventData const&) override {
            hpSeen.push_back(fighter(2)->getHp());
        }
        std::vector<int> hpSeen;
    } atReaction;
    // Registered before the cast starts, so it is called first. It still reads 20 although 15
    // follows right after, which shows that the damage is applied by the cast's own listener to
    // the same event.
    pair.getRightChar()->addEventListener(EvtCharReaction, &atReaction);
    CommandsManager& manager = *CommandsManager::shared();
    manager.addSyncCmd(cast, core::Amf(core::Amf::Map{}), {});
    EXPECT_FALSE(cast->getSynchro()) << "played by the player's own duel";
    EXPECT_EQ(atReaction.hpSeen, std::vector<int>{20}) << "the reaction started untouched";
    EXPECT_EQ(fighter(2)->getHp(), 15) << "and the blow landed with it";
    pair.getRightChar()->removeEventListener(EvtCharReaction, &atReaction);
    EXPECT_FALSE(cast->getResulted());
    // 6 * 30 + 14 = 194 steps of 1/30 s come to about 6.47 s, just short of the 6.5 s. The 4 steps
    // allowed next reach 6.6 s. Only the manager is updated, so no animation can end the cast
    // early.
    for (int i = 0; i < 6 * 30 + 14 && !cast->getResulted(); ++i) manager.update(1.0f / 30);
    EXPECT_FALSE(cast->getResulted()) << "not before its 6.5 s";
    for (int i = 0; i < 4 && !cast->getResulted(); ++i) manager.update(1.0f / 30);
    EXPECT_TRUE(cast->getResulted());
    manager.clear();
    Morvik::Fight::uninstall();
}

} // namespace

namespace {

TEST_F(FighterFiguresTest, TheEnemyIsLoadedIntoItsFigureAndRunsOffAgain) {
    Morvik::Fight::install();
    FightModel& model = *FightModel::shared();
    model.setStarted(true);
    model.setSelfUserId(1);
    model.setSelfInfo(fighter(1));
    // The loaded event is about the player's enemy, so fighter 2 has to be his opponent before the
    // load begins.
    fighter(1)->setOppUser(fighter(2));
    CharPair& pair = *pairs->getNearPair();
    CommandsManager& manager = *CommandsManager::shared();
    Heard onModel;
    model.addEventListener(EvtFightEnemyLoaded, &onModel);

    auto load = LoadCharacterCmd::create(fighter(2), pair.getRightChar());
    EXPECT_EQ(load->getName(), "loadChar (id=2 lvl=0)");
    EXPECT_EQ(load->getQueues(), CommandsQueue::FPAIR1);
    // The command passes no queue here and brings its own, FPAIR1. It finishes within this call
    // because the fighter is not marked as yet to enter.
    manager.addAsyncCmd(load, {});
    EXPECT_TRUE(load->getResulted()) << "no entrance to play: entered at once";
    EXPECT_EQ(fighter(2)->getChar(), pair.getRightChar());
    EXPECT_EQ(onModel.codes, std::vector<int>{54});

    auto escape = EscapeCmd::create(fighter(2));
    // The 5 s are the time set for the whole run. Here the command does not use them, as there is
    // no running animation to wait for.
    EXPECT_EQ(escape->getDuration(), 5.0f);
    manager.addAsyncCmd(escape, {});
    EXPECT_TRUE(escape->getResulted()) << "a figure without the label hides at once";
    // Running off marks the fighter as yet to enter, so a later load plays the entrance again
    // instead of showing him at once.
    EXPECT_TRUE(fighter(2)->getNeedEnter());
    EXPECT_EQ(fighter(2)->getChar(), nullptr) << "reset and unbound";

    model.removeEventListener(EvtFightEnemyLoaded, &onModel);
    manager.clear();
    Morvik::Fight::uninstall();
}

} // namespace

namespace {

TEST_F(FighterFiguresTest, APairChangeHoldsTheDuelUntilTheNewOpponentHasEntered) {
    Morvik::Fight::install();
    FightModel& model = *FightModel::shared();
    model.setStarted(true);
    model.setSelfUserId(1);
    model.setSelfInfo(fighter(1));
    // The commands take their figures from the pairs known to the model, so these have to be set
    // before any command runs.
    model.setPairs(pairs->getNearPair(), pairs->getDistantPair());
    fighter(1)->setOppUser(fighter(2));
    CommandsManager& manager = *CommandsManager::shared();
    Heard onModel;
    for (int code : {45, 47}) model.addEventListener(static_cast<Evt>(code), &onModel);
    // The order counts: the first event names fighter 4 as the new opponent of fighter 1, and the
    // second moves the player to him. Each command is also given the whole pack.
    auto const pack = std::make_shared<BaseEvent::Events>(BaseEvent::Events{
        EventFactory::construct(
            object({{"evt", "oppNew"}, {"persId", 1}, {"id", 4}, {"team", 2}, {"botTplId", 5}})),
        EventFactory::construct(object({{"evt", "pairChange"}, {"oppId", 4}}))});
    for (auto const& event : *pack)
        manager.addSyncCmd(ServEvt::createEvent(event->getEvtName(), event, pack),
                           core::Amf(core::Amf::Map{}), {});
    bool after = false;
    auto next = TimeIntervalFuncCmd::create("next", 0.0f, false);
    next->setStartFunc([&] { after = true; });
    // A probe in the near pair's queue. It starts only when the pair change lets the queue go on,
    // so its flag shows how long the duel is held.
    manager.addSyncCmd(next, core::Amf(core::Amf::Map{}), CommandsQueue::FPAIR1);

    CharPair& pair = *pairs->getNearPair();
    // Fighter 2 was never loaded into a figure, so there is no run to wait for, and the new
    // opponent's entrance begins during the calls above.
    EXPECT_EQ(pair.getRightChar()->getModel()->getPlayLabel(), "enter");
    EXPECT_EQ(onModel.codes, (std::vector<int>{45, 47})) << "the old enemy ran off at once";
    EXPECT_FALSE(after) << "held while the new opponent enters";
    // The end of the entrance is reported by hand, without ticks. It alone releases the queue, and
    // by then the near figure belongs to fighter 4.
    pair.getRightChar()->modelAnimationComplete("enter");
    EXPECT_TRUE(after);
    EXPECT_EQ(fighter(4)->getChar(), pair.getRightChar());
    EXPECT_EQ(model.getEnemyInfo(), fighter(4));

    for (int code : {45, 47}) model.removeEventListener(static_cast<Evt>(code), &onModel);
    manager.clear();
    Morvik::Fight::uninstall();
}

} // namespace
