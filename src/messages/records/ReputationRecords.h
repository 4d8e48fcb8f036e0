// Reputation ranks and process results. ReputationRanks is the whole template
// table "reputationRanks" with its lookups: built on the loader's worker
// thread, then owned by World and asked on the GL thread by the player state
// (the player's rank in a reputation, the rank a product quality needs) and
// the medal pad (every rank of a reputation). ProcessResultsEvent
// ("processResults") reports what a finished battle or battleground match
// gave, for the results window; built by EventFactory on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/records/SkillRecords.h"

#include <boost/optional.hpp>

#include <list>
#include <map>
#include <string>
#include <vector>

// A rank holds from "attrValue" of its reputation upward.
#define MORVIK_REPUTATION_RANK_FIELDS(F)                                                           \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "attrValue", int)                                                                         \
    F(3, "description", std::string)                                                               \
    F(4, "items", AmfLongMap<int>)                                                                 \
    F(5, "medal", std::string)                                                                     \
    F(6, "medalDescription", std::string)                                                          \
    F(7, "medalTitle", std::string)                                                                \
    F(8, "quality", int)                                                                           \
    F(9, "reputationId", int)                                                                      \
    F(10, "sharePicture", std::string)                                                             \
    F(11, "achievementId", int)                                                                    \
    F(12, "gcAchievement", std::string)

MORVIK_FIELD_RECORD_DECL(ReputationRank, MORVIK_REPUTATION_RANK_FIELDS)

class ReputationRanks {
public:
    ReputationRanks() = default;
    // Groups the ranks by reputation, each group in ascending attrValue with
    // ties in key order.
    explicit ReputationRanks(core::Amf const& amf);

    // A copy of the reputation's ranks in ascending attrValue; empty when it
    // has none.
    std::list<ReputationRank> getRanksByRepId(int reputationId) const;
    // The last rank whose attrValue is not above `value` (of equal ones the
    // last in key order), or none below every rank.
    boost::optional<ReputationRank> getCurrentRank(int reputationId, int value) const;
    // The first rank in key order of that reputation and quality, or none.
    boost::optional<ReputationRank> getRankByQuality(int reputationId, int quality) const;
    // The rank under that id, or null; valid while this record lives.
    ReputationRank const* getRankById(int id) const;
    // The reputation's ranks themselves (valid while this record lives), in
    // ascending attrValue with ties in key order.
    std::vector<ReputationRank const*> getRankPtrsByRepId(int reputationId) const;

private:
    AmfLongMap<ReputationRank> ranks_;
    std::map<int, std::list<ReputationRank>> byReputation_;
};

#define MORVIK_PROCESS_RESULTS_DATA_FIELDS(F)                                                      \
    F(0, "type", std::string)                                                                      \
    F(1, "id", std::string)                                                                        \
    F(2, "bgTplId", int)                                                                           \
    F(3, "winner", boost::optional<bool>)                                                          \
    F(4, "exp", int)                                                                               \
    F(5, "honor", int)                                                                             \
    F(6, "honor2", int)                                                                            \
    F(7, "dropItems", AmfMap<int>)                                                                 \
    F(8, "damagedItems", AmfMap<int>)                                                              \
    F(9, "attrs", AmfMap<int>)                                                                     \
    F(10, "awards", AmfLongMap<std::string>)                                                       \
    F(11, "money", boost::optional<Money>)

MORVIK_FIELD_RECORD_DECL(ProcessResultsData, MORVIK_PROCESS_RESULTS_DATA_FIELDS)

#define MORVIK_PROCESS_RESULTS_EVENT_PROPS(P) P(ProcessResultsData, Data, nullptr)

class ProcessResultsEvent : public BaseEvent {
public:
    static constexpr Type kType{181};

    ProcessResultsEvent() : BaseEvent(core::Amf(), kType) {}
    explicit ProcessResultsEvent(core::Amf const& message) : BaseEvent(message, kType) {
        setData(ProcessResultsData(message));
    }

    MORVIK_PROPS(MORVIK_PROCESS_RESULTS_EVENT_PROPS)
};

#define MORVIK_REPUTATION_EVENT_NAMES(N) N("processResults", ProcessResultsEvent)
