// The battleground state: a read changes only the keys it carries, the roles
// by nick outlive the participants, by-nick changes reach the first of two
// equal nicks, attributes add up; the player's phase questions.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "templates/TemplateRecords.h"
#include "user/BgVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <string>

using core::Amf;
using testing_support::object;

namespace {

class BgStateTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        // The panel type decides how a phase is classified. Phases 3 and 4 have nearly the same
        // one on purpose: only the exact "ancientCapitalPanel" is capture the flag, and
        // "ancientCapital" is not. Only phase 1 names an attribute.
        Amf phases(Amf::TypeArray);
        phases["1"] = object({{"id", 1}, {"panelType", "wellFightPanel"}, {"attr", "flags"}});
        phases["2"] = object({{"id", 2}, {"panelType", "seaFightPanel"}});
        phases["3"] = object({{"id", 3}, {"panelType", "ancientCapitalPanel"}});
        phases["4"] = object({{"id", 4}, {"panelType", "ancientCapital"}});
        world.setBgPhases(AmfLongMap<BgPhase>(phases));
        Amf roles(Amf::TypeArray);
        roles["5"] = object({{"id", 5}, {"title", "Знаменосец"}});
        world.setBgRoles(AmfLongMap<BgRole>(roles));
        Amf tpls(Amf::TypeArray);
        tpls["8"] = object({{"id", 8}, {"denyDropOrSellItems", true}});
        world.setBgTpls(AmfLongMap<BgTpl>(tpls));
        world.setAttrs(AmfMap<Attr>(object({{"flags", object({{"title", "Флаги"}})}})));
    }
    void TearDown() override {
        // The world's own player (made by world.user()) would go on hearing
        // the bus in later tests.
        world.reset();
        templates_test::resetWorldTables();
    }

    // Keys 2 and 3 share a nick, but only key 3 has a role and a score, so a change landing on the
    // wrong one of them shows up. The entries are added out of key order.
    static Amf users() {
        Amf list(Amf::TypeArray);
        list["3"] = object({{"nick", "Рон"}, {"roleId", 5}, {"score", 1}});
        list["1"] = object({{"nick", "Ада"}});
        list["2"] = object({{"nick", "Рон"}});
        return list;
    }

    World& world = World::sharedInstance();
};

TEST_F(BgStateTest, AReadChangesOnlyTheKeysItCarries) {
    // All keys come in one read, so that the later reads with a single key can show what they
    // leave alone.
    BgVO bg(object({{"team", 2},
                    {"tplId", 8},
                    {"phaseFinishTime", 99.5},
                    {"users", users()},
                    {"attrs", object({{"flags", 3.0}})},
                    {"finished", true}}));
    EXPECT_TRUE(bg.isValid());
    EXPECT_FALSE(bg.getFinished()) << "\"finished\" is never read";

    // This read carries only the phase. The team, the finish time, the users and the attribute
    // checked below must all survive from the constructor.
    bg.deserialize(object({{"phaseId", 4}}));
    EXPECT_EQ(bg.getPhaseId(), 4);
    EXPECT_EQ(bg.getTeam(), 2);
    EXPECT_DOUBLE_EQ(bg.getPhaseFinishTime(), 99.5);
    EXPECT_EQ(bg.getUsers().size(), 3u);
    EXPECT_DOUBLE_EQ(bg.getAttr("flags"), 3);
    EXPECT_TRUE(bg.isAncientCapital());
    // The ban on selling comes from template 8, whose id was given in the first read and is kept
    // through the second.
    EXPECT_TRUE(bg.getDenyDropOrSellItems());

    // A later list without Рон keeps his role entry.
    Amf fewer(Amf::TypeArray);
    fewer["1"] = object({{"nick", "Ада"}, {"roleId", 9}});
    bg.deserialize(object({{"users", fewer}}));
    ASSERT_NE(bg.getRoleByNick("Рон"), nullptr);
    EXPECT_EQ(bg.getRoleByNick("Рон")->get<"title">(), "Знаменосец");
    EXPECT_EQ(bg.getRoleByNick("Ада"), nullptr) << "role 9 has no template";
    EXPECT_EQ(bg.getRoleByNick("Кто"), nullptr);

    // A state that has read nothing answers with a null role and is not valid, so callers can ask
    // without checking first.
    EXPECT_EQ(BgVO().getRoleByNick("Рон"), nullptr);
    EXPECT_FALSE(BgVO().isValid());
}

// Nick lookups walk the users in key order and stop at the first match. Key 2 gets 0 + 4 = 4 while
// key 3 keeps its 1.
TEST_F(BgStateTest, ByNickChangesReachTheSmallerKey) {
    BgVO bg(object({{"users", users()}}));
    bg.addScoreByNick("Рон", 4);
    bg.setUnboundByNick("Рон", true);
    bg.setAreaByNick("Рон", 70);
    // Nobody has this nick, so the call changes nothing and adds no user.
    bg.addScoreByNick("Нет", 4);
    BgUser const& second = bg.getUsers().at(2);
    BgUser const& third = bg.getUsers().at(3);
    EXPECT_EQ(second.getScore(), 4);
    EXPECT_TRUE(second.getUnbound());
    // This field is read by its position in the record; it is the one that setAreaByNick writes.
    EXPECT_EQ(second.get<18>(), 70);
    EXPECT_EQ(third.getScore(), 1);
    EXPECT_FALSE(third.getUnbound());
    EXPECT_EQ(bg.getUsers().at(1).getScore(), 0) << "no \"score\": 0";

    // The first call creates the attribute and the second adds to it, 1 + 1 = 2. An attribute that
    // was never added reads as 0.
    bg.addAttr("gold", 1);
    bg.addAttr("gold", 1);
    EXPECT_DOUBLE_EQ(bg.getAttr("gold"), 2);
    EXPECT_DOUBLE_EQ(bg.getAttr("none"), 0);
}

// The attribute is found in two steps: the phase's "attr" gives the name "flags", which is then
// looked up in the attribute table. Phase 0 is not in the phase table, so the first step already
// ends in null.
TEST_F(BgStateTest, PhaseAttributes) {
    BgVO bg(object({{"phaseId", 0}}));
    EXPECT_EQ(bg.getCurPhaseAttr(), nullptr);
    bg.deserialize(object({{"phaseId", 1}}));
    ASSERT_NE(bg.getCurPhaseAttr(), nullptr);
    EXPECT_EQ(bg.getCurPhaseAttr()->get<"title">(), "Флаги");
}

// Each phase answers yes to at most one question. Phase 4 has a panel type that none of them asks
// for, and phase 9 has no record at all, which must give false and not a failure.
TEST_F(BgStateTest, ThePlayersPhaseQuestions) {
    UserVO& user = world.user();
    struct Case {
        int phase;
        bool well, sea, flag;
    } const cases[] = {
        {1, true, false, false},  {2, false, true, false},  {3, false, false, true},
        {4, false, false, false}, {9, false, false, false},
    };
    for (Case const& c : cases) {
        user.setBg(BgVO(object({{"phaseId", c.phase}, {"tplId", 8}})));
        EXPECT_EQ(user.isBgWellPhase(), c.well) << c.phase;
        EXPECT_EQ(user.isBgSeaFightPhase(), c.sea) << c.phase;
        EXPECT_EQ(user.isBgCaptureTheFlag(), c.flag) << c.phase;
    }
    // The loop has left the player in phase 9, which has no record. The answer is still true
    // because it follows the template and not the phase.
    EXPECT_TRUE(user.isBgDenySellItems());
    EXPECT_EQ(user.getBgTplId(), 8);
    // getBg() returns the player's own state by reference, so this changes what the next questions
    // see. Once it is finished the selling ban no longer holds, though template 8 is still set.
    user.getBg().setFinished(true);
    EXPECT_FALSE(user.isBgCaptureTheFlag()) << "finished";
    EXPECT_FALSE(user.isBgDenySellItems());
    EXPECT_TRUE(user.getBgFinished());

    // Not announced: every question false, whatever the phase.
    BgVO unset;
    // Setting the phase directly does not announce the battleground; reading a message does. Phase
    // 1 would otherwise answer yes to the well question.
    unset.setPhaseId(1);
    user.setBg(unset);
    EXPECT_FALSE(user.isBgWellPhase());

    // A reset keeps the battleground.
    user.setBg(BgVO(object({{"phaseId", 1}})));
    // The users are added by a second read, which keeps phase 1. The role by nick is then
    // available beside the phase when the reset comes.
    user.getBg().deserialize(object({{"users", users()}}));
    user.reset("reset");
    EXPECT_TRUE(user.isBgWellPhase());
    // The fallback 0 makes a lost role fail the comparison with 5.
    EXPECT_EQ(user.getBgRoleByNick("Рон").value_or(0), 5);
    EXPECT_FALSE(user.getBgRoleByNick("Ада").has_value());
}

} // namespace
