/*
 * Runs the quests as a stage and a win count beside each table record. answer() sends a command by
 * its name to the dialog, the conversation or the hand-in, while won() moves taken quests on to
 * reached. Both ways of handing in meet in handIn_(), which closes the quest and pays the purse.
 * The private helpers that touch the quests expect `mutex_` to be held already, except dialog_(),
 * which takes it itself.
 */
#include "tools/localworld/Quest.h"

#include "tools/localworld/Purse.h"
#include "tools/localworld/Records.h"

#include <algorithm>
#include <stdexcept>

namespace localworld {

namespace {

// Indexed by Stage, so the order must match the enum. The same words pick a conversation point in
// the record's "points" and go to the client as a listed quest's "key".
constexpr char const* kPoints[] = {"offered", "taken", "reached", "done"};

// A missing field, or one that is not a whole number (the string "5", say), reads as 0. The record
// must be an object, or value() throws.
int numberOf(nlohmann::json const& record, char const* field) {
    nlohmann::json const value = record.value(field, nlohmann::json(0));
    return value.is_number_integer() ? value.get<int>() : 0;
}

core::Amf event(char const* name) {
    return core::Amf(core::Amf::Map{{"evt", core::Amf(name)}});
}

} // namespace

Quest::Quest(nlohmann::json const& table, nlohmann::json links, nlohmann::json statuses,
             nlohmann::json const& player, Purse& purse)
    : links_(std::move(links)), statuses_(std::move(statuses)), purse_(purse) {
    // The tests run in this order because indexing a const JSON object by a key it lacks is not
    // allowed.
    if (!table.contains("quests") || !table["quests"].is_array() || table["quests"].empty())
        throw std::runtime_error("local world: the quests table has no quests");
    for (auto const& record : table["quests"]) quests_.push_back({record});
    if (player.is_object()) {
        exp_ = numberOf(player, "exp");
    }
}

// The starting experience in `exp_` stays as it is, so clearing `gained_` is enough to bring the
// total back to it. The purse is reset by its own entered().
void Quest::entered() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Entry& quest : quests_) {
        quest.stage = Stage::Offered;
        quest.kills = 0;
    }
    gained_ = 0;
}

// The names follow the order of Stage; a status the table lacks is sent as 0.
int Quest::status_(Stage stage) const {
    char const* const names[] = {"available", "active", "goalReached", "done"};
    return numberOf(statuses_, names[int(stage)]);
}

std::optional<Quest::Answer> Quest::answer(std::string const& name, core::Amf const& command,
                                           int areaId) {
    // No lock here: dialog_() locks for itself, and the mutex is not recursive, so holding it
    // already would deadlock.
    if (name == "processLink") return dialog_(wholeIn(command, "id"), areaId);
    if (name == "processQuest") {
        std::lock_guard<std::mutex> lock(mutex_);
        return process_(command);
    }
    if (name == "finishTask") {
        std::lock_guard<std::mutex> lock(mutex_);
        return finish_(wholeIn(command, "taskId"));
    }
    return std::nullopt;
}

core::Amf Quest::questsOf_(int npcId) const {
    core::Amf quests(core::Amf::Map{});
    for (Entry const& quest : quests_) {
        // A quest that is done drops out of the list, so its closing point is seen only in the
        // reply to the hand-in itself.
        if (numberOf(quest.record, "npcId") != npcId || quest.stage == Stage::Done) continue;
        int const id = numberOf(quest.record, "questId");
        quests[std::to_string(id)] = core::Amf(
            core::Amf::Map{{"questId", core::Amf(id)},
                           {"title", core::Amf(quest.record.value("title", std::string()))},
                           {"status", core::Amf(status_(quest.stage))},
                           {"pointId", core::Amf(0)},
                           {"key", core::Amf(std::string(kPoints[int(quest.stage)]))}});
    }
    return quests;
}

std::optional<Quest::Answer> Quest::dialog_(int linkId, int areaId) const {
    std::string const key = std::to_string(linkId);
    // An unknown link, or one of another group, gives no answer at all, which tells the caller the
    // command is not for the quests. An NPC's link followed from the wrong area is this part's
    // own, and gets an error instead.
    if (!links_.is_object() || !links_.contains(key)) return std::nullopt;
    nlohmann::json const& link = links_[key];
    if (link.value("group", std::string()) != "npc") return std::nullopt;
    Answer answer;
    int const npcId = numberOf(link, "npcId");
    // With "fromId" 5 the link opens only while the player stands in area 5. A link without a
    // usable "npcId" reads as 0 and is refused too.
    if (numberOf(link, "fromId") != areaId || npcId == 0) {
        answer.error = "No such person here";
        answer.log.push_back("quest link " + key + " refused");
        return answer;
    }
    core::Amf dialog = event("npcDialog");
    dialog["npcId"] = core::Amf(npcId);
    dialog["items"] = core::Amf(false);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dialog["quests"] = questsOf_(npcId);
    }
    std::size_t offered = 0;
    for ([[maybe_unused]] auto const& entry : dialog["quests"]) ++offered;
    answer.accepted = true;
    answer.events.push_back(dialog);
    answer.log.push_back("quest dialog of npc " + std::to_string(npcId) + " opened with " +
                         std::to_string(offered) + " quests");
    return answer;
}

// The count is compared with the record's "kills": when 3 are needed, 2 wins give count 2 and not
// reached, and the third makes it reached.
core::Amf Quest::goal_(Entry const& quest) const {
    return core::Amf(
        core::Amf::Map{{"taskGoalId", core::Amf(numberOf(quest.record, "goalId"))},
                       {"count", core::Amf(quest.kills)},
                       {"reached", core::Amf(quest.kills >= numberOf(quest.record, "kills"))}});
}

core::Amf Quest::task_(Entry const& quest) const {
    core::Amf task = event("taskInfo");
    task["taskId"] = core::Amf(numberOf(quest.record, "taskId"));
    // "finish" holds only between the goal being met and the hand-in, "finished" only after it; a
    // task just taken has both false. The stage must therefore be changed before this event is
    // built.
    task["finish"] = core::Amf(quest.stage == Stage::Reached);
    task["finished"] = core::Amf(quest.stage == Stage::Done);
    task["goals"][std::to_string(numberOf(quest.record, "goalId"))] = goal_(quest);
    return task;
}

// The conversation's point the quest stands at: the NPC's line and the
// player's answers, each numbered by the point.
core::Amf Quest::point_(Entry const& quest) const {
    // Stages count from 0 but points from 1, as point 0 is what the replies use for the list of
    // quests.
    int const pointId = int(quest.stage) + 1;
    nlohmann::json const point = quest.record.value("points", nlohmann::json::object())
                                     .value(kPoints[int(quest.stage)], nlohmann::json::object());
    core::Amf subpoints(core::Amf::Map{});
    int order = 0;
    // A point the record does not describe still works: it has an empty text and no answers.
    for (auto const& line : point.value("answers", nlohmann::json::array())) {
        ++order;
        // The second answer of the taken point (2) gets 2 * 10 + 2 = 22.
        int const id = pointId * 10 + order;
        subpoints[std::to_string(id)] =
            core::Amf(core::Amf::Map{{"subpointId", core::Amf(id)},
                                     {"order", core::Amf(order)},
                                     {"text", core::Amf(line.value("text", std::string()))},
                                     {"key", core::Amf(line.value("key", std::string()))}});
    }
    return core::Amf(core::Amf::Map{{"pointId", core::Amf(pointId)},
                                    {"text", core::Amf(point.value("text", std::string()))},
                                    {"history", core::Amf(core::Amf::Map{})},
                                    {"subpoints", subpoints}});
}

Quest::Answer Quest::process_(core::Amf const& command) {
    Answer answer;
    int const npcId = wholeIn(command, "npcId");
    int const questId = wholeIn(command, "questId");
    std::string const number = std::to_string(questId);
    Entry* quest = nullptr;
    // Both ids must match, so a quest cannot be talked of through another NPC. Should two records
    // share both ids, the last one is used.
    for (Entry& entry : quests_)
        if (numberOf(entry.record, "npcId") == npcId &&
            numberOf(entry.record, "questId") == questId)
            quest = &entry;
    auto const refused = [&](char const* why) {
        answer.error = why;
        answer.log.push_back("quest " + number + " answer refused");
        return answer;
    };
    if (quest == nullptr) return refused("No such quest");
    auto const reply = [&](core::Amf const& point) {
        for (auto const& [field, content] : point) answer.fields[field] = content;
    };
    // The quest itself chosen: the point it stands at.
    if (command.find("subpointId") == nullptr) {
        if (quest->stage == Stage::Done) return refused("This quest is done");
        answer.accepted = true;
        reply(point_(*quest));
        answer.log.push_back("quest " + number + " talked of at point " +
                             std::to_string(int(quest->stage) + 1));
        return answer;
    }
    // An answer: one of the point's own, at that point.
    core::Amf const point = point_(*quest);
    int const subpointId = wholeIn(command, "subpointId");
    core::Amf const* chosen = point["subpoints"].find(std::to_string(subpointId));
    if (wholeIn(command, "pointId") != int(point["pointId"]) || chosen == nullptr)
        return refused("Not an answer here");
    std::string const key = static_cast<std::string>((*chosen)["key"]);
    // Call it after any change of stage, so that the list carries the quest's new status.
    auto const backToList = [&] {
        answer.fields["pointId"] = core::Amf(0);
        answer.fields["quests"] = questsOf_(npcId);
    };
    answer.accepted = true;
    // An answer's key acts only at its own stage. Other keys, or these at another stage, are
    // accepted but just end the talk and return to the list.
    if (key == "take" && quest->stage == Stage::Offered) {
        quest->stage = Stage::Taken;
        answer.events.push_back(task_(*quest));
        answer.log.push_back("quest " + number + " taken");
        backToList();
    } else if (key == "handIn" && quest->stage == Stage::Reached) {
        // handIn_() fills no reply fields. It leaves the quest at Done, so the point_() call after
        // it gives the closing words.
        Answer const given = handIn_(*quest);
        answer.events = given.events;
        answer.log = given.log;
        reply(point_(*quest));
    } else {
        answer.log.push_back("quest " + number + " talk ends");
        backToList();
    }
    return answer;
}

// Callers check that the stage is Reached and hold the lock. Since the stage becomes Done here, a
// second hand-in finds nothing to give and the award is paid once.
Quest::Answer Quest::handIn_(Entry& quest) {
    Answer answer;
    quest.stage = Stage::Done;
    nlohmann::json const award = quest.record.value("award", nlohmann::json::object());
    // A negative money award pays nothing. The quest closes whether or not the purse takes the
    // sum; if it refuses, the balance stays as it was.
    int const exp = numberOf(award, "exp"), money = numberOf(award, "money");
    gained_ += exp;
    (void)purse_.give({std::max(money, 0), 0});
    answer.accepted = true;
    answer.events.push_back(task_(quest));
    // Read after the award is paid, so it carries the new balance. The experience joins the same
    // event as a total, not a gain: from 500, awards of 30 and then 20 send 530 and then 550.
    core::Amf info = purse_.moneyEvent();
    info["exp"] = core::Amf(exp_ + gained_);
    answer.events.push_back(info);
    answer.log.push_back("quest " + std::to_string(numberOf(quest.record, "questId")) +
                         " handed in: " + std::to_string(exp) + " exp, " + std::to_string(money) +
                         " money");
    return answer;
}

Quest::Answer Quest::finish_(int taskId) {
    // The task id alone decides, with no NPC asked for. A task still short of its goal or already
    // handed in falls through to the refusal.
    for (Entry& quest : quests_)
        if (numberOf(quest.record, "taskId") == taskId && quest.stage == Stage::Reached)
            return handIn_(quest);
    Answer answer;
    answer.error = "This task cannot be handed in";
    answer.log.push_back("quest task " + std::to_string(taskId) + " hand-in refused");
    return answer;
}

std::vector<core::Amf> Quest::won(std::vector<std::string>& log) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<core::Amf> events;
    for (Entry& quest : quests_) {
        // One win counts for every quest taken at that moment. Wins before the taking do not
        // count, and a reached quest counts no further.
        if (quest.stage != Stage::Taken) continue;
        int const need = numberOf(quest.record, "kills");
        ++quest.kills;
        core::Amf goal = goal_(quest);
        goal["evt"] = core::Amf("taskGoalInfo");
        events.push_back(goal);
        log.push_back("quest " + std::to_string(numberOf(quest.record, "questId")) + " goal " +
                      std::to_string(numberOf(quest.record, "goalId")) + ": " +
                      std::to_string(quest.kills) + " of " + std::to_string(need));
        if (quest.kills < need) continue;
        // Set before task_() so that the event says "finish". With 3 wins needed, the third sends
        // the goal at 3 and then the task ready to hand in.
        quest.stage = Stage::Reached;
        events.push_back(task_(quest));
    }
    return events;
}

} // namespace localworld
