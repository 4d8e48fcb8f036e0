#include "messages/records/ReputationRecords.h"

#include "messages/EventFactory.h"

#include <algorithm>

ReputationRanks::ReputationRanks(core::Amf const& amf) : ranks_(amf) {
    for (auto const& [key, rank] : ranks_)
        byReputation_[rank.get<"reputationId">()].push_back(rank);
    for (auto& [reputationId, ranks] : byReputation_)
        ranks.sort([](ReputationRank const& a, ReputationRank const& b) {
            return a.get<"attrValue">() < b.get<"attrValue">();
        });
}

std::list<ReputationRank> ReputationRanks::getRanksByRepId(int reputationId) const {
    auto it = byReputation_.find(reputationId);
    return it == byReputation_.end() ? std::list<ReputationRank>() : it->second;
}

boost::optional<ReputationRank> ReputationRanks::getCurrentRank(int reputationId, int value) const {
    auto it = byReputation_.find(reputationId);
    if (it == byReputation_.end() || it->second.empty()) return boost::none;
    auto const& ranks = it->second;
    auto above =
        std::upper_bound(ranks.begin(), ranks.end(), value, [](int v, ReputationRank const& rank) {
            return v < rank.get<"attrValue">();
        });
    if (above == ranks.begin()) return boost::none;
    return *std::prev(above);
}

boost::optional<ReputationRank> ReputationRanks::getRankByQuality(int reputationId,
                                                                  int quality) const {
    for (auto const& [key, rank] : ranks_)
        if (rank.get<"reputationId">() == reputationId && rank.get<"quality">() == quality)
            return rank;
    return boost::none;
}

ReputationRank const* ReputationRanks::getRankById(int id) const {
    auto it = ranks_.find(id);
    return it == ranks_.end() ? nullptr : &it->second;
}

std::vector<ReputationRank const*> ReputationRanks::getRankPtrsByRepId(int reputationId) const {
    std::vector<ReputationRank const*> out;
    for (auto const& [key, rank] : ranks_)
        if (rank.get<"reputationId">() == reputationId) out.push_back(&rank);
    std::stable_sort(out.begin(), out.end(), [](ReputationRank const* a, ReputationRank const* b) {
        return a->get<"attrValue">() < b->get<"attrValue">();
    });
    return out;
}

MORVIK_REGISTER_EVENTS(Reputation, MORVIK_REPUTATION_EVENT_NAMES, MORVIK_NO_NAMES);

MORVIK_FIELD_RECORD_CONSTRUCTOR(ReputationRank)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ProcessResultsData)
