// The reputation rank rules, the header progress display and the title
// strip. GL thread only.
#include "gui/windows/professions/ReputationParameters.h"

#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Gui::Reputations {

namespace {

// Turns a reputation, its ladder of ranks and the player's points into what the interface shows:
// current and next rank, percentages, colours, a progress display. Two routes do this: the class
// works on iterators handed to its constructor, while Detail looks the ladder up by reputation id.
// Both take the points from getAttrForReputation. The class reads them afresh on each call but
// keeps the current rank it was built with, so an old value can pair new points with an old rank.
constexpr engine::Color3B kGrey{128, 128, 128};
constexpr engine::Color3B kBlack{0, 0, 0};

// Single-precision percent, truncated toward zero; callers keep t != 0.
int percentOf(int points, int t) {
    // Multiplying as float keeps large points from overflowing int. 5 points of 8 give 62.5, shown
    // as 62.
    return Utils::toIntClamped(std::trunc(float(points) * 100.0f / float(t)));
}

// The quality's fill colour, or the fallback.
engine::Color3B repRankColorOf(ReputationRank const* rank, engine::Color3B fallback) {
    if (!rank) return fallback;
    Quality const* quality = World::sharedInstance().getQualityById(rank->get<"quality">());
    return quality ? engine::Color3B(quality->getRepRankColor()) : fallback;
}

} // namespace

// begin_ is declared before current_ and end_, so it is already set when they copy it. All three
// being equal reads as "no ladder, no current rank".
ReputationParameters::ReputationParameters()
    : reputation_(nullptr), begin_(getDefaultReputationRankPtrsConstIterator()), current_(begin_),
      end_(begin_) {}

// Holds iterators, not the ranks, so changing the vector behind them can invalidate this value.
// Pass end as current to mean that no rank is held.
ReputationParameters::ReputationParameters(Reputation const* reputation, ConstIterator begin,
                                           ConstIterator current, ConstIterator end)
    : reputation_(reputation), begin_(begin), current_(current), end_(end) {}

ReputationParameters::ConstIterator
ReputationParameters::getDefaultReputationRankPtrsConstIterator() {
    // Being static, the vector outlives every default value, and the iterators of two default
    // values may be compared with each other.
    static ReputationRankPtrs const empty;
    return empty.begin();
}

int ReputationParameters::getReputationId() const {
    return reputation_ ? reputation_->get<"id">() : 0;
}

std::optional<int> ReputationParameters::getCurrentReputationRankIdOptional() const {
    // Both "no rank" and a null entry on the ladder count as having no current rank.
    if (current_ == end_ || !*current_) return std::nullopt;
    return (*current_)->get<"id">();
}

ReputationRank const* ReputationParameters::getCurrentReputationRank() const {
    auto const id = getCurrentReputationRankIdOptional();
    // Goes through the world's table by id rather than returning the ladder's pointer, so a rank
    // on the ladder still gives null if the table lacks its id.
    return id ? World::sharedInstance().getReputationRankById(*id) : nullptr;
}

int ReputationParameters::getCurrentReputationRankValue() const {
    return reputation_ ? Detail::getAttrForReputation(*reputation_) : 0;
}

bool ReputationParameters::getNextReputationRankExist() const {
    // Stepping past end_ is undefined, so this case is settled first. It also answers true for an
    // empty ladder, which is why getNextReputationRank tests for that separately.
    if (current_ == end_) return true;
    return std::next(current_) != end_;
}

ReputationParameters::ConstIterator
ReputationParameters::getNextReputationRankPtrsIterator() const {
    // Gives end_ at the top rank and on an empty ladder, so check before dereferencing.
    // getNextReputationRank does so.
    return current_ == end_ ? begin_ : std::next(current_);
}

ReputationRank const* ReputationParameters::getNextReputationRank() const {
    // An empty ladder has nothing to climb to.
    if (begin_ == end_ || !getNextReputationRankExist()) return nullptr;
    // With thresholds 100, 500 and 1000, no current rank leads to 100, a current 500 leads to
    // 1000, and a current 1000 has already returned null.
    return *getNextReputationRankPtrsIterator();
}

std::optional<int> ReputationParameters::getNextReputationRankValueOptional() const {
    ReputationRank const* next = getNextReputationRank();
    if (!next) return std::nullopt;
    return next->get<"attrValue">();
}

int ReputationParameters::getCurrentReputationRankProgress() const {
    auto const t = getNextReputationRankValueOptional();
    // A threshold of 0 is reached by any points: the bar is full.
    if (!t || *t == 0) return 100;
    // Counts from zero, not from the current rank's threshold: 750 points between 500 and 1000
    // give 75, not 50.
    return percentOf(getCurrentReputationRankValue(), *t);
}

engine::Color3B ReputationParameters::getCurrentReputationRankProgressBarColor() const {
    if (getNextReputationRankExist()) {
        // The bar wears the colour of the rank being worked toward. On an empty ladder this is
        // null, and the code below ends in grey.
        if (ReputationRank const* next = getNextReputationRank())
            return repRankColorOf(next, kGrey);
    }
    auto const id = getCurrentReputationRankIdOptional();
    return id ? getProgressBarColor(*id) : kGrey;
}

ReputationRank const* ReputationParameters::getReputationRank(int rankId) const {
    return World::sharedInstance().getReputationRankById(rankId);
}

ReputationRank const* ReputationParameters::getNextReputationRank(int rankId) const {
    ReputationRank const* rank = getReputationRank(rankId);
    if (!rank) return nullptr;
    int const x = rank->get<"attrValue">();
    // Matches by threshold, not by id. With 100, 500, 500 and 1000, either of the 500 ranks finds
    // the first one, so the answer for both is the second 500.
    auto it = std::find_if(
        begin_, end_, [x](ReputationRank const* r) { return r && r->get<"attrValue">() == x; });
    if (it == end_) return nullptr;
    auto const after = std::next(it);
    return after == end_ ? *it : *after;
}

int ReputationParameters::getNextReputationRankValue(int rankId) const {
    ReputationRank const* next = getNextReputationRank(rankId);
    // 0 stands both for "no next rank" and for a real threshold of 0; getReputationRankProgress
    // handles the two alike.
    return next ? next->get<"attrValue">() : 0;
}

ReputationRank const* ReputationParameters::getPrevReputationRank(int rankId) const {
    ReputationRank const* rank = getReputationRank(rankId);
    if (!rank || begin_ == end_) return nullptr;
    int const x = rank->get<"attrValue">();
    // Scans from the top so that the last of several equal thresholds is found. With 100, 500, 500
    // and 1000, either 500 rank gets the first 500 as its previous one.
    for (auto it = end_; it != begin_;) {
        --it;
        if (!*it || (*it)->get<"attrValue">() != x) continue;
        return it == begin_ ? *it : *std::prev(it);
    }
    return nullptr;
}

int ReputationParameters::getReputationRankProgress(int rankId) const {
    int t = getNextReputationRankValue(rankId);
    // Falls back to the rank's own threshold, for instance when that threshold is not on this
    // ladder.
    if (t == 0) {
        ReputationRank const* rank = getReputationRank(rankId);
        t = rank ? rank->get<"attrValue">() : 0;
    }
    int const points = getCurrentReputationRankValue();
    // Caps the result at 100. With 350 points on a ladder of 100, 500 and 1000, the rank at 100
    // shows 70 and the ranks at 500 and 1000 both show 35.
    if (points >= t) return 100;
    return percentOf(points, t);
}

engine::Color3B ReputationParameters::getColor(int rankId) const {
    ReputationRank const* rank = getReputationRank(rankId);
    if (!rank) return kGrey;
    Quality const* quality = World::sharedInstance().getQualityById(rank->get<"quality">());
    // Uses the quality's general colour; progress bars take its separate rank colour through
    // repRankColorOf.
    return quality ? engine::Color3B(quality->getColor()) : kGrey;
}

engine::Color3B ReputationParameters::getProgressBarColor(int rankId) const {
    return repRankColorOf(getReputationRank(rankId), kGrey);
}

// ---- Detail ----------------------------------------------------------------

namespace Detail {

int getAttrForReputation(Reputation const& reputation) {
    std::string const& attr = reputation.get<"attr">();
    UserVO const& user = World::sharedInstance().user();
    double value = 0;
    if (reputation.get<"isClanReputation">()) {
        auto const& attrs = user.getClan().getInstanceAttrs();
        auto it = attrs.find(attr);
        if (it != attrs.end()) value = it->second;
    } else {
        value = user.getAttr(attr);
    }
    return Utils::toIntClamped(value);
}

void getReputationRankParameters(ReputationRank const*& current, ReputationRank const*& next,
                                 int& points, int reputationId) {
    World const& world = World::sharedInstance();
    Reputation const* reputation = world.getReputationById(reputationId);
    if (!reputation) return;
    ReputationRankPtrs const ranks = world.getReputationRanks().getRankPtrsByRepId(reputationId);
    points = getAttrForReputation(*reputation);
    // The points are already stored here, so a reputation without ranks still reports them.
    if (ranks.empty()) return;
    // Finds the first threshold above the points, which needs an ascending ladder. With 100, 500
    // and 1000, exactly 500 points give current 500 and next 1000, while 50 points give 100 for
    // both.
    auto const u =
        std::upper_bound(ranks.begin(), ranks.end(), points,
                         [](int v, ReputationRank const* r) { return v < r->get<"attrValue">(); });
    if (u != ranks.end()) next = *u;
    current = u == ranks.begin() ? *u : *std::prev(u);
}

std::shared_ptr<GUIFrame> getReputationProgressFrame(int reputationId) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutColumn, int(XY(10)));
    frame->setLayoutAnchor(AnchorTop | AnchorCenterX);
    auto bar = GUIProgressBar::progressSmallWithLeftRightDecor(XY(200), kBlack);
    bar->setProgress(0);
    auto label = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, true);
    label->setColor(Gui::Default::Color("standart"));
    frame->addWidget(bar, 0, 0);
    frame->addWidget(label, 0, 0);

    ReputationRank const* current = nullptr;
    ReputationRank const* next = nullptr;
    int points = 0;
    getReputationRankParameters(current, next, points, reputationId);
    // Tested here because a missing reputation leaves the three values at their defaults, which
    // would otherwise show as 0 points and a full bar.
    if (!World::sharedInstance().getReputationById(reputationId)) {
        frame->setIsVisible(false);
        return frame;
    }
    std::string text = std::to_string(points);
    int progress = 100;
    if (next) {
        int const t = next->get<"attrValue">();
        text += "/" + std::to_string(t);
        // long long keeps the product from overflowing int, as 30,000,000 points times 100 would.
        // A next threshold of 0 occurs just with negative points, hence an empty bar.
        progress =
            t == 0 ? 0 : int(std::clamp<long long>((long long)points * 100 / t, -1000, 1000));
    }
    label->setString(text);
    bar->setProgress(progress);
    // At the top there is no next rank, so the current one gives the colour. With no ranks at all
    // both are null and the bar is black.
    bar->setFillTilesetColor(repRankColorOf(next ? next : current, kBlack));
    frame->setIsVisible(true);
    return frame;
}

std::shared_ptr<GUIFrame> createHeaderPanelFrame(int width) {
    auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/windows/title_panel_", 8);
    // The skin sets the height, so callers must read it back from the frame when sharing out the
    // space.
    auto frame = GUIFrame::frame(width, skin->getTilesetHeight());
    frame->addTileset(skin);
    return frame;
}

} // namespace Detail

} // namespace Gui::Reputations
