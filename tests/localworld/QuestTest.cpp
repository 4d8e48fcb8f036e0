// The local world's NPC quest over the game channel on loopback: the NPC's
// link opens his dialog with the quest, its conversation takes it, a fight
// won meets its goal, and the hand-in gives the award; answers out of turn
// are refused, and a new enter offers the quest again.
#include "localworld/WorldTalk.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using namespace worldtalk;

// The id that processLink takes to open the elder's dialog. The store, tried in the last test, is
// link 4.
constexpr int kElderLink = 5;

// The helpers keep no state: quest progress lives in the world behind ask(), so offered() and
// talk() are real requests and their place among the other calls matters.
class LocalWorldQuest : public EnteredWorld {
protected:
    // The optional holds its own Amf, so the event can outlive the answer. The first match wins,
    // and a missing event gives nullopt, which callers test before dereferencing.
    static std::optional<core::Amf> eventNamed(core::Amf const& answer, std::string const& name) {
        for (core::Amf const& event : eventsOf(answer["events"]))
            if (static_cast<std::string>(event["evt"]) == name) return event;
        return std::nullopt;
    }
    // The quests the elder's dialog offers: their status by quest id.
    std::map<int, int> offered() {
        core::Amf const opened = ask("processLink", {{"id", kElderLink}});
        EXPECT_TRUE(ok(opened));
        std::map<int, int> quests;
        std::optional<core::Amf> const dialog = eventNamed(opened, "npcDialog");
        // EXPECT lets the function go on and ASSERT cannot be used in one that returns a value, so
        // this return guards the dereferences below.
        if (!dialog) return quests;
        EXPECT_EQ(int((*dialog)["npcId"]), 1);
        EXPECT_FALSE(static_cast<bool>((*dialog)["items"])) << "the elder does not trade";
        for (auto const& [key, quest] : (*dialog)["quests"])
            quests[int(quest["questId"])] = int(quest["status"]);
        return quests;
    }
    // A zero is left out of the request rather than sent: talk() carries only npcId and questId
    // and opens the conversation, while talk(1, 99) names both the point and the answer.
    core::Amf talk(int pointId = 0, int subpointId = 0) {
        std::map<std::string, int> fields{{"npcId", 1}, {"questId", 1}};
        if (pointId != 0) fields["pointId"] = pointId;
        if (subpointId != 0) fields["subpointId"] = subpointId;
        return ask("processQuest", fields);
    }
};

TEST_F(LocalWorldQuest, TakenMetAndHandedInForItsAward) {
    // Statuses of the enum table's "questStatus".
    constexpr int kActive = 1, kAvailable = 3, kGoalReached = 4;
    // Comparing the whole map also fails on an extra quest, not just on a wrong status.
    EXPECT_EQ(offered(), (std::map<int, int>{{1, kAvailable}}));

    core::Amf const offer = talk();
    ASSERT_TRUE(ok(offer));
    EXPECT_EQ(int(offer["pointId"]), 1);
    EXPECT_FALSE(static_cast<std::string>(offer["text"]).empty());
    std::map<std::string, int> answers;
    for (auto const& [key, subpoint] : offer["subpoints"])
        answers[static_cast<std::string>(subpoint["key"])] = int(subpoint["subpointId"]);
    // These must stop the test: operator[] on a missing key would add a 0, and talk() would then
    // leave the answer out of the request.
    ASSERT_EQ(answers.count("take"), 1u);
    ASSERT_EQ(answers.count("later"), 1u);

    // The requests are sent while the array is being built, in the order written, so all five
    // reach the world before the loop checks the first. The quest must still be untaken here for
    // the early hand-in to be refused.
    struct Refused {
        core::Amf command;
        char const* why;
    } const refused[] = {
        {ask("finishTask", {{"taskId", 1}}), "a hand-in before the quest is taken"},
        {talk(2, answers["take"]), "an answer given at another point"},
        {talk(1, 99), "an answer the point does not offer"},
        {ask("processQuest", {{"npcId", 2}, {"questId", 1}}), "the quest of another NPC"},
        {ask("processQuest", {{"npcId", 1}, {"questId", 9}}), "no such quest"},
    };
    for (Refused const& wrong : refused) {
        EXPECT_FALSE(ok(wrong.command)) << wrong.why;
        EXPECT_FALSE(static_cast<std::string>(wrong.command["error"]).empty()) << wrong.why;
    }
    EXPECT_EQ(offered(), (std::map<int, int>{{1, kAvailable}})) << "refusals change nothing";

    // Taking the quest ends the conversation: the same answer holds point 0, the quest list with
    // its new status, and the taskInfo event.
    core::Amf const taken = talk(1, answers["take"]);
    ASSERT_TRUE(ok(taken));
    EXPECT_EQ(int(taken["pointId"]), 0) << "back to the quest list";
    EXPECT_EQ(int(taken["quests"]["1"]["status"]), kActive);
    std::optional<core::Amf> const task = eventNamed(taken, "taskInfo");
    ASSERT_TRUE(task);
    EXPECT_EQ(int((*task)["taskId"]), 1);
    EXPECT_FALSE(static_cast<bool>((*task)["finish"]));
    EXPECT_EQ(int((*task)["goals"]["1"]["count"]), 0);
    EXPECT_FALSE(ok(talk(1, answers["take"]))) << "taken once";
    // The point a conversation opens at follows the quest's status: 1 while it is available, 2
    // while it is active, 3 once the goal is reached.
    EXPECT_EQ(int(talk()["pointId"]), 2) << "the goal is not met yet";
    EXPECT_FALSE(ok(ask("finishTask", {{"taskId", 1}}))) << "not yet";

    // Each matching event overwrites its flag, so the last one of the fight decides: a later
    // taskInfo without finish would clear canFinish again.
    bool goalMet = false, canFinish = false;
    for (core::Amf const& event : winFight()) {
        std::string const name = static_cast<std::string>(event["evt"]);
        if (name == "taskGoalInfo")
            goalMet = int(event["taskGoalId"]) == 1 && int(event["count"]) == 1 &&
                      static_cast<bool>(event["reached"]);
        if (name == "taskInfo") canFinish = static_cast<bool>(event["finish"]);
    }
    EXPECT_TRUE(goalMet) << logged;
    EXPECT_TRUE(canFinish);
    // Winning does not close the quest. It stays on offer with the new status until it is handed
    // in.
    EXPECT_EQ(offered(), (std::map<int, int>{{1, kGoalReached}}));

    core::Amf const back = talk();
    ASSERT_EQ(int(back["pointId"]), 3);
    int const handIn = int(back["subpoints"]["31"]["subpointId"]);
    ASSERT_EQ(static_cast<std::string>(back["subpoints"]["31"]["key"]), "handIn");
    core::Amf const done = talk(3, handIn);
    ASSERT_TRUE(ok(done));
    std::optional<core::Amf> const award = eventNamed(done, "userInfo");
    ASSERT_TRUE(award);
    // userInfo carries totals, not gains: 250 + 25 makes 275 money, while the log checked below
    // names the award alone, 25.
    EXPECT_EQ(int((*award)["exp"]), 40);
    EXPECT_EQ(int((*award)["money"]["1"]), 250 + 25) << "added to what the player entered with";
    std::optional<core::Amf> const closed = eventNamed(done, "taskInfo");
    ASSERT_TRUE(closed);
    // Not the finish flag seen before: finish says the task can be handed in, finished that it has
    // been.
    EXPECT_TRUE(static_cast<bool>((*closed)["finished"]));
    EXPECT_EQ(int(done["pointId"]), 4) << "the NPC's thanks";
    core::Amf const bye = talk(4, int(done["subpoints"]["41"]["subpointId"]));
    EXPECT_EQ(int(bye["pointId"]), 0);
    // The list has to be present even when it is empty; the loop then fails once for each quest
    // left in it.
    ASSERT_NE(bye.find("quests"), nullptr);
    for (auto const& [key, quest] : bye["quests"])
        ADD_FAILURE() << "quest " << key << " is still offered: the dialog would stay open";

    EXPECT_TRUE(offered().empty());
    EXPECT_FALSE(ok(ask("finishTask", {{"taskId", 1}}))) << "handed in once";
    EXPECT_FALSE(ok(talk())) << "a done quest is not talked of";
    EXPECT_NE(logged.find("game quest 1 taken"), std::string::npos) << logged;
    EXPECT_NE(logged.find("game quest 1 handed in: 40 exp, 25 money"), std::string::npos);

    enter();
    EXPECT_EQ(offered(), (std::map<int, int>{{1, kAvailable}})) << "each enter starts over";
}

TEST_F(LocalWorldQuest, TheTaskWindowHandsInAndOtherLinksAreNotTheElders) {
    core::Amf const offer = talk();
    // Subpoint 11 has to be the answer that takes the quest, since finishTask is refused for a
    // quest not taken.
    ASSERT_TRUE(ok(talk(1, int(offer["subpoints"]["11"]["subpointId"]))));
    winFight();
    // Handing in by task id needs no conversation: points 3 and 4 are skipped, yet the total is
    // the same 275, and a second try is refused.
    core::Amf const finished = ask("finishTask", {{"taskId", 1}});
    ASSERT_TRUE(ok(finished));
    std::optional<core::Amf> const award = eventNamed(finished, "userInfo");
    ASSERT_TRUE(award);
    EXPECT_EQ(int((*award)["money"]["1"]), 275);
    EXPECT_FALSE(ok(ask("finishTask", {{"taskId", 1}})));

    // The store's link still opens the store, and the elder is met in the
    // valley only.
    core::Amf const store = ask("processLink", {{"id", 4}});
    ASSERT_TRUE(eventNamed(store, "npcDialog"));
    EXPECT_TRUE(static_cast<bool>((*eventNamed(store, "npcDialog"))["items"]));
    // The move must succeed, or the refusal after it would say nothing about the area.
    ASSERT_TRUE(ok(ask("teleport", {{"areaId", 2}, {"cost", 10}})));
    EXPECT_FALSE(ok(ask("processLink", {{"id", kElderLink}})));
}

} // namespace
