// The player's fight results on the real battle model: each waits half a
// second on the frame clock and one is dispatched per frame, by fight id; a
// result of the same fight replaces the first and restarts its wait; outside
// the battle screen a fight's result goes to the battle's screens (67); inside
// it the running battle's result is shown unless a next fight follows or a
// tournament is short of its round 7; a placeholder shows after 0.75 s; the
// player's list empties on the world's reset.
#include "support/AmfValues.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "battle/FightModel.h"
#include "fight/FightResultsBattle.h"
#include "user/FightResultsCL.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

// The main GUI's face: the battle screen switch and what it was asked to show.
class Screen : public FightResultsCL::Screen {
public:
    bool isFightMode() const override { return fightMode; }
    void showFightResult(FightResultVO const& result, float delay) override {
        shown.push_back(result.getFightId());
        delays.push_back(delay);
    }
    bool fightMode = false;
    std::vector<std::string> shown;
    std::vector<float> delays;
};

// Hears what the battle model hands its screens.
class BattleScreens : public EventListener {
public:
    BattleScreens() { FightModel::shared()->addEventListener(static_cast<Evt>(67), this); }
    ~BattleScreens() override {
        FightModel::shared()->removeEventListener(static_cast<Evt>(67), this);
    }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        types.push_back(getEventData<std::string>(data, "type", ""));
        if (auto const* vo = findEventData<FightResultVO>(data, "vo"))
            forwarded.push_back(vo->getFightId());
    }
    std::vector<std::string> types, forwarded;
};

FightResultVO result(std::string const& id, Amf extra = Amf()) {
    Amf data = object({{"fightId", id}});
    if (extra.isArray())
        for (auto const& [key, value] : extra) data[key] = value;
    return FightResultVO(data);
}

class FightResultsTest : public testing::Test {
protected:
    void SetUp() override {
        FightModel::shared()->clear();
        Morvik::Fight::installFightResults();
        FightResultsCL::setScreen(screen);
    }
    void TearDown() override {
        list.clear();
        FightResultsCL::setScreen(nullptr);
        FightResultsCL::setBattle(nullptr);
        FightModel::shared()->clear();
    }
    static void frame(float dt) { Updater::sharedInstance()->update(dt); }

    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    FightResultsCL list;
    BattleScreens battle;
};

TEST_F(FightResultsTest, OnePerFrameAfterHalfASecondByFightId) {
    // Outside the battle screen a result of a fight goes to the battle's
    // screens (67); one without a fight is shown.
    list.addResult(result("f2"));
    list.addResult(result("f1"));
    frame(0.3f);
    EXPECT_TRUE(battle.forwarded.empty());
    frame(0.25f);
    EXPECT_EQ(battle.forwarded, std::vector<std::string>{"f1"});
    // The frame that dispatched f1 did not count f2 down.
    frame(0.19f);
    EXPECT_EQ(battle.forwarded, std::vector<std::string>{"f1"});
    frame(0.02f);
    EXPECT_EQ(battle.forwarded, (std::vector<std::string>{"f1", "f2"}));
    EXPECT_TRUE(screen->shown.empty());
    EXPECT_FALSE(list.hasPending());
    EXPECT_TRUE(list.getResult("f1").getEmpty());
}

TEST_F(FightResultsTest, TheSameFightReplacesAndRestarts) {
    list.addResult(result("f1", object({{"exp", 1}})));
    frame(0.4f);
    list.addResult(result("f1", object({{"exp", 2}})));
    EXPECT_EQ(list.getResult("f1").getExp(), 2);
    frame(0.4f);
    EXPECT_TRUE(battle.forwarded.empty()) << "the wait began again";
    frame(0.15f);
    EXPECT_EQ(battle.forwarded, std::vector<std::string>{"f1"});
}

TEST_F(FightResultsTest, InsideTheBattleTheBattleDecides) {
    screen->fightMode = true;
    FightModel::shared()->setId("f1");
    struct Case {
        char const* what;
        Amf vars;
        char const* next;
        bool shown;
    } const cases[] = {
        {"a next fight follows: to the battle", object({{"round", 3}}), "f9", false},
        {"no variables: shown", Amf(), "", true},
        {"no tournament: shown", object({{"round", 3}}), "", true},
        {"a tournament's round 3: to the battle", object({{"tournament", 1}, {"round", 3}}), "",
         false},
        {"a tournament's round 7: shown", object({{"tournament", 1}, {"round", 7}}), "", true},
    };
    for (Case const& c : cases) {
        screen->shown.clear();
        battle.forwarded.clear();
        FightModel::shared()->setVars(c.vars);
        list.addResult(result("f1", object({{"nextFightId", c.next}})));
        frame(0.6f);
        EXPECT_EQ(screen->shown.size(), c.shown ? 1u : 0u) << c.what;
        EXPECT_EQ(battle.forwarded.size(), c.shown ? 0u : 1u) << c.what;
    }
    EXPECT_EQ(battle.types.front(), "fightresults");

    // Another battle's result waits for the battle; asked for now, it shows.
    screen->shown.clear();
    list.addResult(result("f2"));
    list.dispathResultByFightIdNow("f2");
    EXPECT_EQ(screen->shown, std::vector<std::string>{"f2"});
    EXPECT_FALSE(list.hasPending());
}

TEST_F(FightResultsTest, APlaceholderOutsideABattleShowsAfterADelay) {
    list.dispathResultByFightIdNow("unknown");
    ASSERT_EQ(screen->shown, std::vector<std::string>{""});
    EXPECT_FLOAT_EQ(screen->delays[0], 0.75f);
}

TEST_F(FightResultsTest, SkinningProductsAndClearing) {
    list.addResult(result("f1", object({{"skinnerProducts", object({{"3", 1}})}})));
    EXPECT_FALSE(list.skinProductsExpired(result("f1")));
    EXPECT_TRUE(list.skinProductsExpired(result("f2")));
    list.clear();
    EXPECT_TRUE(list.getResult("f1").getEmpty());
    frame(1.0f);
    EXPECT_TRUE(screen->shown.empty());

    // The player's list empties on the world's reset, not on a user state.
    UserVO user;
    user.getMutableFightResults().addResult(result("f3"));
    user.reset("userState");
    EXPECT_FALSE(user.getMutableFightResults().getResult("f3").getEmpty());
    user.reset("reset");
    EXPECT_TRUE(user.getMutableFightResults().getResult("f3").getEmpty());
    Model::sharedInstance()->clear();
}

} // namespace
