// Gui::Reputations::ReputationParameters: one reputation with its ladder of
// ranks (ascending "attrValue") and the rank the player holds, as the
// reputation lists, info panels, farm pages and craft pages pass it around.
// The ladder belongs to whoever built the value and must outlive every copy.
// Gui::Reputations::Detail: the points of a reputation, the current and next
// rank of a reputation id, the small progress display of window headers and
// the skinned title strip of reputation lists. GL thread.
#pragma once

#include "platform/base/Color.h"

#include <memory>
#include <optional>
#include <vector>

class GUIFrame;
class Reputation;
class ReputationRank;

namespace Gui::Reputations {

using ReputationRankPtrs = std::vector<ReputationRank const*>;

class ReputationParameters {
public:
    using ConstIterator = ReputationRankPtrs::const_iterator;

    // Not initialised: no reputation, every iterator on a static empty ladder.
    ReputationParameters();
    ReputationParameters(Reputation const* reputation, ConstIterator begin, ConstIterator current,
                         ConstIterator end);

    bool getIsInitialized() const { return reputation_ != nullptr; }
    Reputation const* getReputation() const { return reputation_; }
    int getReputationId() const;
    ConstIterator getBeginReputationRankPtrsIterator() const { return begin_; }
    ConstIterator getCurrentReputationRankPtrsIterator() const { return current_; }
    ConstIterator getEndReputationRankPtrsIterator() const { return end_; }

    std::optional<int> getCurrentReputationRankIdOptional() const;
    ReputationRank const* getCurrentReputationRank() const;
    int getCurrentReputationRankValue() const;
    // True unless the current rank is the top one (true without a rank).
    bool getNextReputationRankExist() const;
    ConstIterator getNextReputationRankPtrsIterator() const;
    // Null at the top; the first rank without a current one. An empty
    // ladder has no next rank.
    ReputationRank const* getNextReputationRank() const;
    std::optional<int> getNextReputationRankValueOptional() const;
    // Points × 100 / the next threshold, unclamped; 100 at the top or when
    // that threshold is 0.
    int getCurrentReputationRankProgress() const;
    engine::Color3B getCurrentReputationRankProgressBarColor() const;

    ReputationRank const* getReputationRank(int rankId) const;
    // The rank after the first rank of the ladder with that rank's
    // threshold; the top rank is its own next. Null for a rank id the table
    // lacks or a threshold not on the ladder.
    ReputationRank const* getNextReputationRank(int rankId) const;
    int getNextReputationRankValue(int rankId) const;
    // The rank before the last rank with that threshold; the first is its
    // own previous. Null as above.
    ReputationRank const* getPrevReputationRank(int rankId) const;
    // 100 once the points reach the next rank's threshold (the rank's own
    // at the top), else points × 100 / it.
    int getReputationRankProgress(int rankId) const;
    engine::Color3B getColor(int rankId) const;
    engine::Color3B getProgressBarColor(int rankId) const;

    static ConstIterator getDefaultReputationRankPtrsConstIterator();

private:
    Reputation const* reputation_;
    ConstIterator begin_, current_, end_;
};

namespace Detail {

// The points: the clan's instance attribute for a clan reputation, else the
// player's attribute, truncated toward zero; 0 when missing.
int getAttrForReputation(Reputation const& reputation);
// Fills current, next and points for the reputation; a missing reputation
// leaves all three. Below the first threshold current and next are both
// the first rank; at the top next is left as it was.
void getReputationRankParameters(ReputationRank const*& current, ReputationRank const*& next,
                                 int& points, int reputationId);
// "350/1000" over a bar filled toward the next rank; hidden for a missing
// reputation.
std::shared_ptr<GUIFrame> getReputationProgressFrame(int reputationId);
std::shared_ptr<GUIFrame> createHeaderPanelFrame(int width);

} // namespace Detail

} // namespace Gui::Reputations
