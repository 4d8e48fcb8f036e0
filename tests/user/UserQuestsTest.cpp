// The player's quests against a game peer on loopback: a new auto-follow
// quest takes the pointer from the followed one (118 for both, the pointer
// saved and loaded back), a queue quest whose last goal is reached is
// finished once, the tutorial hints of followed goals, the NPC conversation's
// commands, the quests of a full user info and the expression answers.
#include "network/GameChannelFixture.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"
#include "user/UserTestValues.h"

#include "amf/Strap.h"
#include "app/text/Base64.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/UserInfoRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/TemplateRecords.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"

#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using core::Amf;
using network_test::object;

namespace {

using user_test::entry;
using user_test::table;

// Builds a quest's goals as a message carries them: a map keyed by the goal id as text, each value
// repeating that id beside its reached flag. {{11, false}} becomes "11" -> taskGoalId 11, reached
// false. No count is included, so a test about progress sends one through updateGoal.
Amf goals(std::vector<std::pair<int, bool>> const& rows) {
    Amf map(Amf::TypeArray);
    for (auto const& [id, reached] : rows)
        map[std::to_string(id)] = object({{"taskGoalId", id}, {"reached", reached}});
    return map;
}

// Undoes both layers of a stored custom value: the Base64 text gives bytes, and the bytes decode
// to one Amf value. Text that is not valid Base64 gives a default Amf, so the mismatch shows up in
// the caller's comparison.
Amf decodeBase64(std::string const& text) {
    auto const bytes = Base64::decode(text);
    if (!bytes) return {};
    Amf value;
    value.decode(bytes->data(), static_cast<int>(bytes->size()));
    return value;
}

// Quest 1 (goal 11), quest 2 auto-follows (goals 21, 22), quest 3 is of
// queue 5 (goals 31, 32), quest 4 has tutorial hints (goal 41).
class UserQuestsTest : public network_test::GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        // The world is shared by the whole process, so tables left by another test are reset
        // before this test's own go in.
        templates_test::resetWorldTables();
        World& world = World::sharedInstance();
        // Quests 1 and 4 are empty objects on purpose: without autoStartFollow or queueId they
        // show the plain behaviour that quests 2 and 3 depart from.
        world.setTasks(table<Task>({{1, object({})},
                                    {2, object({{"autoStartFollow", true}})},
                                    {3, object({{"queueId", 5}})},
                                    {4, object({})}}));
        // The goals differ in their quest, their order and the mobile text; the highlight text is
        // the same throughout. An omitted mobile text is empty, so those goals have no tutorial
        // entry to raise.
        auto goal = [](int taskId, int order, char const* mobile = "") {
            return object({{"taskId", taskId},
                           {"order", order},
                           {"hilights", "{type:bot,src:1}"},
                           {"mobileClientData", mobile}});
        };
        // In quest 2 the ids and the orders run opposite ways: goal 22 has order 1 and goal 21
        // order 2. A choice by id would give 21 and a choice by order gives 22, so a test can tell
        // them apart.
        world.setTaskGoals(table<TaskGoal>(
            {{11, goal(1, 1)},
             {21, goal(2, 2)},
             {22, goal(2, 1)},
             {31, goal(3, 1)},
             {32, goal(3, 2)},
             {41,
              goal(4, 1, "{type:showTutorial,module: bag ,step:2}\n{type:arrow,module:map}")}}));
        user = std::make_unique<UserVO>();
        enterGame();
        // Flushes what entering the game queued. Those events may stay in the recorder for now,
        // because the next drain() empties it before delivering anything new.
        drain();
    }
    void TearDown() override {
        // The player goes first, while the world's tables are still filled; the base fixture is
        // taken down last.
        user.reset();
        templates_test::resetWorldTables();
        GameChannelFixture::TearDown();
    }
    // The task ids of the 118s and the payloads of the 249s raised since.
    void drain() {
        // The recorder is emptied before the bus is updated, not after. What it holds afterwards
        // is therefore what this update delivered, which is the events queued since the previous
        // drain().
        heard.received.clear();
        Model::sharedInstance()->update(0);
    }
    // Keeps the recorder's order and any repeats, since the tests compare both: {1, 2} when
    // following passes from quest 1 to quest 2, {2, 1} on the way back. The cast to int throws if
    // the payload holds another type.
    std::vector<int> changedTasks() const {
        std::vector<int> ids;
        for (EventData const& data : heard.of(static_cast<Evt>(118)))
            ids.push_back(boost::any_cast<int>(data.at("taskId")));
        return ids;
    }
    // Every command the peer has read once a fence command arrives after them.
    std::vector<Amf> commandsUpToHere() {
        // Fences of earlier calls stay in the peer's list, so they are counted before the new one
        // is sent. Waiting for just any cancelTask would return at once on a second call, before
        // the latest commands had been read.
        std::size_t const fences = named(commandsSent(), "cancelTask").size();
        // Quest 999 is in none of the tables; the command serves purely as a marker. The method
        // relies on the channel keeping order: once the marker has been read, so has whatever was
        // sent before it.
        Morvik::Network::Default::Request::cmdTaskCancel(999);
        EXPECT_TRUE(network_test::runUntil(
            [&] { return named(commandsSent(), "cancelTask").size() > fences; }));
        std::vector<Amf> sent = commandsSent();
        // Cuts back from the end to the newest fence, then drops the fence itself. Older fences
        // remain in the result, which is harmless because the callers filter by command name. If
        // no fence is found the loop empties the list, hence the check before the last pop_back.
        while (!sent.empty() && static_cast<std::string>(sent.back()["cmd"]) != "cancelTask")
            sent.pop_back();
        if (!sent.empty()) sent.pop_back();
        return sent;
    }
    // Filters by command name and keeps the order. The peer's list runs from the start of the
    // test, so counts and indexes do too: the second storeCustomData of a test is at index 1 even
    // when the first was checked earlier.
    static std::vector<Amf> named(std::vector<Amf> const& sent, char const* cmd) {
        std::vector<Amf> out;
        for (Amf const& command : sent)
            if (static_cast<std::string>(command["cmd"]) == cmd) out.push_back(command);
        return out;
    }

    std::unique_ptr<UserVO> user;
    // Made with the fixture object, before SetUp runs, so drain() can already use it there.
    network_test::Recorder heard{
        *Model::sharedInstance(),
        {static_cast<Evt>(118), static_cast<Evt>(249), static_cast<Evt>(120)}};
};

// The followed goal moves 0, 11, 22, 11, 0 in this test, yet the peer receives two saves, 22 and
// 0. Both moves to 11 stay local: one passes false for saving, the other comes from loading.
TEST_F(UserQuestsTest, ANewAutoFollowQuestTakesThePointer) {
    user->updateTask(TaskData(object({{"taskId", 1}, {"goals", goals({{11, false}})}})));
    EXPECT_EQ(user->getFollowGoal(), 0); // new, but not auto-follow
    // With false the pointer moves without being stored, so the single save counted further down
    // belongs to quest 2.
    user->setFollowGoal(11, false);
    EXPECT_EQ(user->getFollowGoal(), 11);
    drain();

    user->updateTask(
        TaskData(object({{"taskId", 2}, {"goals", goals({{21, false}, {22, false}})}})));
    EXPECT_EQ(user->getFollowGoal(), 22); // the smaller order
    // The pointer is held twice, by the player and by the quest that owns the goal. Both must move
    // together, or quest 1 would still claim goal 11.
    EXPECT_EQ(user->getTaskVOById(1)->getFollowGoal(), 0);
    EXPECT_TRUE(user->getTaskVOById(2)->getNewTask());
    drain();
    // The quest losing the pointer is announced before the one gaining it, and quest 2 once,
    // although it is both new and followed.
    EXPECT_EQ(changedTasks(), (std::vector<int>{1, 2}));

    // Following it again changes nothing and saves nothing.
    user->setFollowGoal(22, true);
    drain();
    EXPECT_TRUE(changedTasks().empty());

    std::vector<Amf> const saved = named(commandsUpToHere(), "storeCustomData");
    // Stops the test here on a wrong count, since indexing an empty vector below would be
    // undefined.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(saved[0]["key"]), "targetTaskGoalId");
    EXPECT_EQ(static_cast<int>(decodeBase64(static_cast<std::string>(saved[0]["val"]))), 22);

    // The saved pointer comes back with the custom data, unsaved.
    user->loadCustomData("targetTaskGoalId", entry(Amf(11)));
    EXPECT_EQ(user->getFollowGoal(), 11);
    drain();
    EXPECT_EQ(changedTasks(), (std::vector<int>{2, 1}));

    // Stopping saves 0.
    user->setFollowGoal(0, true);
    EXPECT_EQ(user->getFollowGoal(), 0);
    std::vector<Amf> const after = named(commandsUpToHere(), "storeCustomData");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(static_cast<int>(decodeBase64(static_cast<std::string>(after[1]["val"]))), 0);
}

// Quests 1 and 3 each get the same two updates, an arrival and then a refresh. Quest 1 is
// refreshed while the pointer is 0 and takes it; quest 3 is refreshed while goal 11 is followed
// and gets nothing.
TEST_F(UserQuestsTest, ARefreshedNewQuestIsFollowedOnlyWhenNothingIs) {
    user->updateTask(TaskData(object({{"taskId", 1}, {"goals", goals({{11, false}})}})));
    // The refresh names no goals, yet goal 11 is the one followed afterwards.
    user->updateTask(TaskData(object({{"taskId", 1}})));
    EXPECT_EQ(user->getFollowGoal(), 11);

    user->updateTask(TaskData(object({{"taskId", 3}, {"goals", goals({{31, false}})}})));
    user->updateTask(TaskData(object({{"taskId", 3}})));
    EXPECT_EQ(user->getFollowGoal(), 11);
    EXPECT_EQ(user->getTaskVOById(3)->getFollowGoal(), 0);
}

TEST_F(UserQuestsTest, AQueueQuestIsFinishedOnceItsLastGoalIsReached) {
    user->updateTask(
        TaskData(object({{"taskId", 3}, {"goals", goals({{31, true}, {32, false}})}})));
    // A progress update: count 1 without a reached flag. Goal 31 is already reached but 32 is not,
    // so no finishTask goes out; the update does make 32 the followed goal.
    user->updateGoal(GoalData(object({{"taskGoalId", 32}, {"count", 1}})));
    EXPECT_TRUE(named(commandsUpToHere(), "finishTask").empty());
    EXPECT_EQ(user->getFollowGoal(), 32); // nothing was followed

    user->updateGoal(GoalData(object({{"taskGoalId", 32}, {"reached", true}})));
    std::vector<Amf> const finished = named(commandsUpToHere(), "finishTask");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(static_cast<int>(finished[0]["taskId"]), 3);
    // The award id is left out of the command altogether, not sent as 0.
    EXPECT_FALSE(finished[0].isset("awardId"));
    EXPECT_EQ(user->getFollowGoal(), 0); // the followed goal was reached

    // A goal of no template or of a quest the player lacks changes nothing.
    user->updateGoal(GoalData(object({{"taskGoalId", 77}, {"reached", true}})));
    user->updateGoal(GoalData(object({{"taskGoalId", 11}, {"reached", true}})));
    EXPECT_EQ(named(commandsUpToHere(), "finishTask").size(), 1u);
}

TEST_F(UserQuestsTest, TheTutorialEntriesOfUnreachedGoalsRaiseHints) {
    user->updateTask(TaskData(object({{"taskId", 4}, {"goals", goals({{41, false}})}})));
    // Flushes the events of the quest's arrival, so that the next drain() holds just what
    // checkAutoFollow() raised.
    drain();
    user->checkAutoFollow();
    drain();
    std::vector<EventData> const hints = heard.of(static_cast<Evt>(249));
    // Goal 41 has two entries, one per line. The showTutorial entry raises a hint and the arrow
    // entry does not.
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(hints[0].at("module")), "bag");
    // The module is trimmed from " bag " to "bag", while the line keeps the entry's own spacing
    // and stops before its closing brace.
    EXPECT_EQ(boost::any_cast<std::string>(hints[0].at("line")),
              "{type:showTutorial,module: bag ,step:2");

    user->updateGoal(GoalData(object({{"taskGoalId", 41}, {"reached", true}})));
    drain();
    user->checkAutoFollow();
    drain();
    EXPECT_TRUE(heard.of(static_cast<Evt>(249)).empty());
}

TEST_F(UserQuestsTest, AUserInfoRebuildsTheQuestsAndFinishesCompleteQueueQuests) {
    // Quest 2 is not in the user info below, so its absence afterwards proves that the quests are
    // rebuilt and not merged.
    user->updateTask(TaskData(object({{"taskId", 2}, {"goals", goals({{21, false}})}})));
    // Quest 3 arrives with both goals reached. No goal update follows, so the finishTask can come
    // from the user info alone.
    auto const info = std::make_shared<UserInfo>(object(
        {{"evt", "userInfo"},
         {"tasks", object({{"active",
                            object({{"1", object({{"taskId", 1}, {"goals", goals({{11, false}})}})},
                                    {"3", object({{"taskId", 3},
                                                  {"goals", goals({{31, true}, {32, true}})}})}})},
                           {"finished", object({{"4", object({{"taskId", 4}})}})}})}}));
    drain();
    user->onServerMessageEventUserInfo(info);
    drain();
    EXPECT_EQ(heard.of(static_cast<Evt>(120)).size(), 1u);
    std::vector<Amf> const finished = named(commandsUpToHere(), "finishTask");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(static_cast<int>(finished[0]["taskId"]), 3);

    // The quests held before are gone; what expressions ask of them.
    EXPECT_EQ(user->getTaskVOById(2), nullptr);
    // Asked through the interface that expressions use. The answers have three states: true,
    // false, and none when the player or the tables know nothing of the id.
    ExpressionPlayer const& asked = *user;
    EXPECT_EQ(asked.isTaskFinished(4), boost::optional<bool>(true));
    EXPECT_EQ(asked.isTaskFinished(1), boost::optional<bool>(false));
    EXPECT_EQ(asked.isTaskFinished(2), boost::none);
    // Goal 31 still answers true after finishTask was sent: sending the command does not drop the
    // quest from the player.
    EXPECT_EQ(asked.isGoalReached(31), boost::optional<bool>(true));
    EXPECT_EQ(asked.isGoalReached(11), boost::optional<bool>(false));
    EXPECT_EQ(asked.isGoalReached(21), boost::none); // its quest is gone
    EXPECT_EQ(asked.isGoalReached(99), boost::none); // no template
}

// Seven calls are made and three commands expected. A call goes silent when there is no NPC, when
// the NPC lacks the quest, or when the current step lacks the subpoint.
TEST_F(UserQuestsTest, TheNpcConversationAnswersWithProcessQuest) {
    user->processQuest(5); // no NPC yet
    // The two quests are opposites: 5 has a key but no point, 6 has a point but no key. Together
    // they show how each missing part appears in the command.
    user->updateCurrentNpc(std::make_shared<NpcDialog>(
        object({{"npcId", 7},
                {"quests", object({{"5", object({{"questId", 5}, {"key", "k5"}})},
                                   {"6", object({{"questId", 6}, {"pointId", 2}})}})}})));
    user->processQuest(5);
    user->processQuest(6);
    user->processQuest(8);
    // The reply moves the conversation to point 3 with subpoint 4. The next command takes its
    // point and its key "s4" from here, not the quest's "k5".
    user->updateQuestProcess(std::make_shared<ProcessQuestReply>(
        object({{"pointId", 3},
                {"subpoints", object({{"4", object({{"subpointId", 4}, {"key", "s4"}})}})}})));
    user->processQuestSubpoint(5, 4);
    user->processQuestSubpoint(5, 9);
    user->processQuestSubpoint(8, 4);

    std::vector<Amf> const sent = named(commandsUpToHere(), "processQuest");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(static_cast<int>(sent[0]["npcId"]), 7);
    EXPECT_EQ(static_cast<int>(sent[0]["questId"]), 5);
    EXPECT_FALSE(sent[0].isset("pointId"));
    EXPECT_EQ(static_cast<std::string>(sent[0]["key"]), "k5");
    // True for a quest picked from the NPC's list, false for the subpoint command checked at the
    // end.
    EXPECT_TRUE(static_cast<bool>(sent[0]["history"]));
    EXPECT_EQ(static_cast<int>(sent[1]["pointId"]), 2);
    EXPECT_EQ(static_cast<std::string>(sent[1]["key"]), "");
    EXPECT_EQ(static_cast<int>(sent[2]["questId"]), 5);
    EXPECT_EQ(static_cast<int>(sent[2]["pointId"]), 3);
    EXPECT_EQ(static_cast<int>(sent[2]["subpointId"]), 4);
    EXPECT_EQ(static_cast<std::string>(sent[2]["key"]), "s4");
    EXPECT_FALSE(static_cast<bool>(sent[2]["history"]));
    // A step without quests keeps the NPC's.
    EXPECT_EQ(user->getCurrentNpc().get<"quests">().size(), 2u);
}

// Five setter calls leave two events. Repeating a flag that is already set adds none, and no event
// names quest 9, which the player does not hold.
TEST_F(UserQuestsTest, TheQuestWindowsFlagsRaiseOnChangeOnly) {
    user->updateTask(TaskData(object({{"taskId", 1}, {"goals", goals({{11, false}})}})));
    drain();
    user->setTaskNew(1, true); // already new
    user->setTaskWasShown(1, true);
    user->setTaskWasShown(1, true);
    user->setTaskWasShownOnFinish(1, true);
    user->setTaskNew(9, true);
    drain();
    EXPECT_EQ(changedTasks(), (std::vector<int>{0, 1}));
    // The quest was new until it was marked as shown, so the calls above also turn that flag off.
    EXPECT_FALSE(user->getTaskVOById(1)->getNewTask());
    // This getter has a side effect: besides returning quest 1 it starts following the quest's
    // goal 11, as the next check shows.
    EXPECT_EQ(user->getFirstTaskIdAndActivateFollow(), 1);
    EXPECT_EQ(user->getFollowGoal(), 11);
}

} // namespace
