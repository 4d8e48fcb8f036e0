// The local world's NPC quests, from its "quests" table: the "processLink"
// of an NPC's link ("npc" group of the "areaLinks" table) on the area the
// player stands on opens the NPC's dialog ("npcDialog" with the quests he
// offers, each with its "questStatus"); "processQuest" steps through a
// quest's conversation, a point at a time: offered (take it, or not now),
// taken (its goal not met yet), reached (hand it in) and done (the award
// given). Taking it gives the player the task ("taskInfo" with its goal at
// 0); each fight the player wins counts for the goal ("taskGoalInfo") until
// it is met, and the task can then be handed in ("finish"); the hand-in,
// by the conversation or by "finishTask", closes the task ("finished") and
// gives the award (a "userInfo" event with the experience and the money of
// the player's purse, which the award's money goes into). A
// point's answers are its subpoints, numbered by the point. Anything out of
// turn is refused. The quests start over on every enter. Any thread.
#pragma once

#include "amf/Amf.h"
#include "tools/localworld/TourA.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace localworld {

class Purse;

class Quest {
public:
    // Answered as the other windows' commands are (the reply's fields hold
    // the conversation's point); it takes the player nowhere.
    using Answer = TourA::Answer;

    // `table` the "quests" table, `links` the "areaLinks" table, `statuses`
    // the enum table's "questStatus" group; `player` the character's full
    // information on entering, whose experience the awards add to; `purse`
    // his money, which they pay into. Throws std::runtime_error on a table
    // without quests.
    Quest(nlohmann::json const& table, nlohmann::json links, nlohmann::json statuses,
          nlohmann::json const& player, Purse& purse);

    void entered();
    // None for a command this part of the world does not answer; `areaId`
    // the area the player stands on.
    std::optional<Answer> answer(std::string const& name, core::Amf const& command, int areaId);
    // The player won a fight: the events of the goals it counts for.
    std::vector<core::Amf> won(std::vector<std::string>& log);

private:
    enum class Stage { Offered, Taken, Reached, Done };
    struct Entry {
        nlohmann::json record;
        Stage stage = Stage::Offered;
        int kills = 0;
    };

    std::optional<Answer> dialog_(int linkId, int areaId) const;
    Answer process_(core::Amf const& command);
    Answer finish_(int taskId);
    Answer handIn_(Entry& quest);
    core::Amf questsOf_(int npcId) const;
    core::Amf point_(Entry const& quest) const;
    core::Amf task_(Entry const& quest) const;
    core::Amf goal_(Entry const& quest) const;
    int status_(Stage stage) const;

    nlohmann::json links_, statuses_;
    int exp_ = 0;
    Purse& purse_;
    mutable std::mutex mutex_;
    std::vector<Entry> quests_;
    int gained_ = 0; // the experience the awards gave since entering
};

} // namespace localworld
